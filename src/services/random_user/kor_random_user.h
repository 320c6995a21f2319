#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace Korvane::RandomUserApi::Model {

struct KorRandomUserPicture {
    static void Describe(engine::TypeBuilder<KorRandomUserPicture>& type) {
        type.Field("large", &KorRandomUserPicture::Large);
    }

    /// The address of the large picture.
    std::string Large;
};

struct KorRandomUser {
    static void Describe(engine::TypeBuilder<KorRandomUser>& type) {
        type.Field("picture", &KorRandomUser::Picture);
    }

    KorRandomUserPicture Picture;
};

struct KorRandomUserApiResponse {
    static void Describe(engine::TypeBuilder<KorRandomUserApiResponse>& type) {
        type.Field("results", &KorRandomUserApiResponse::Results);
    }

    std::vector<KorRandomUser> Results;
};

}  // namespace Korvane::RandomUserApi::Model

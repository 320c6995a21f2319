#pragma once

#include <stdexcept>

namespace engine {

/// The base of every failure that the engine and the code above it raise on purpose.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An empty or dead `Ref` was used.
struct NullReferenceError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

struct ArgumentError : Error {
    using Error::Error;
};

struct IndexError : Error {
    using Error::Error;
};

/// A text is not of the form that was asked for.
struct FormatError : Error {
    using Error::Error;
};

/// A JSON text does not parse, or does not fit what it is read into. Names the text and the place.
struct DataError : Error {
    using Error::Error;
};

struct IoError : Error {
    using Error::Error;
};

}  // namespace engine

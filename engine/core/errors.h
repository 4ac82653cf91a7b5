#pragma once

#include <stdexcept>

namespace engine {

/// A text or a file is not in the form that its reader expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a writer refuses because its own reader would refuse it: the data would be larger than the reader takes.
struct TooLargeError : FormatError {
    using FormatError::FormatError;
};

/// A value was asked for as a type that it does not have and cannot be converted to.
struct InvalidCastError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The operation is part of an interface, but this implementation lacks it.
struct NotImplementedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The platform has no such operation.
struct NotSupportedError : std::logic_error {
    using std::logic_error::logic_error;
};

} // namespace engine

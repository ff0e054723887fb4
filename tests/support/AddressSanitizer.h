// Whether this build runs under AddressSanitizer, which gcc and clang tell in different ways.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define VLT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VLT_ADDRESS_SANITIZER 1
#endif
#endif

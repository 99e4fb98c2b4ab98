#pragma once
// Receipt and closing-report photos: stored as received (only images whose
// bytes say they are JPEG, PNG or WebP), served back to signed-in readers.
#include <optional>
#include <string>

#include "http/route_table.hpp"

namespace quillet::finance {

inline constexpr std::size_t kImageMaxBytes = 8 << 20;

// The address the interface shows an image under.
std::string image_url(const std::string& id);
// The id behind an address this service gave out, when the image is the
// venue's; 422 naming `field` otherwise.
std::string image_id_of(store::VenueDb& db, const std::string& url, std::string_view field);
// Stores an image's bytes; answers its id, or nothing when the bytes are no
// JPEG, PNG or WebP image.
std::optional<std::string> store_image(store::VenueDb& db, const std::string& bytes,
                                       const std::string& uploaded_by, const std::string& uploaded_at);
// Stores the request's uploaded image; answers its id.
std::string store_uploaded_image(http::Context& ctx);

http::Response upload_receipt(http::Context& ctx);
http::Response image_file(http::Context& ctx);

}  // namespace quillet::finance

#pragma once
#include <string>

namespace quillet::finance {

// A small photo of a till receipt, shown with the demo venue's purchases.
const std::string& demo_receipt_png();

}  // namespace quillet::finance

#pragma once

namespace kelvo::colours {

// The buttons the editor tells apart; the left and the right one each have their paint.
enum class MouseButton { Left, Right, Middle };

}  // namespace kelvo::colours

#pragma once

#include <cstdint>
#include <initializer_list>

// The styles the grid's models and options name. The layer links no widget library: these
// are its own small enumerations, which the views translate when they draw.

enum class TypeStylePolice : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

struct TypeStylesPolice {
    uint8_t Bits = 0;

    constexpr TypeStylesPolice() = default;
    constexpr TypeStylesPolice(std::initializer_list<TypeStylePolice> AStyles) {
        for (const TypeStylePolice s : AStyles) Inclure(s);
    }
    constexpr bool Contient(TypeStylePolice AStyle) const { return Bits & Bit(AStyle); }
    constexpr void Inclure(TypeStylePolice AStyle) { Bits = uint8_t(Bits | Bit(AStyle)); }
    constexpr bool EstVide() const { return Bits == 0; }
    friend constexpr bool operator==(TypeStylesPolice, TypeStylesPolice) = default;

private:
    static constexpr uint8_t Bit(TypeStylePolice AStyle) { return uint8_t(1u << uint8_t(AStyle)); }
};

enum class TypeStylePinceau : uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame
};

enum class TypeStyleBrosse : uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

enum class TypeAlignement : uint8_t { taLeftJustify, taRightJustify, taCenter };

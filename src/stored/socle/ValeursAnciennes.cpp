#include "stored/socle/ValeursAnciennes.h"

namespace {
constexpr double Vide = NoteVide;
} // namespace

TypeNote NoteDeNoteV1(uint16_t ANote) {
    switch (ANote) {
    case 65517: return NoteNonRenduZero;
    case 65518: return NoteAbsentZero;
    case 65529: return NoteNonRendu;
    case 65533: return NoteAbsent;
    case 65530: return NoteInapte;
    case 65532: return NoteDispense;
    case 65531: return NoteNonNote;
    case 65534:
    case 65535: return NoteVide;
    default: break;
    }
    const uint32_t bas = ANote & 0xFFu, haut = ANote >> 8;
    if (bas >= 100) return NoteVide;
    const double valeur = double(haut & 0x7Fu) + double(bas) / 100.0;
    return (haut & 0x80u) ? -valeur : valeur;
}

double CoefficientDeCoefficientV1(uint16_t ACoefficient) {
    const uint32_t bas = ACoefficient & 0xFFu, haut = ACoefficient >> 8;
    if (ACoefficient >= 65534 || bas >= 100) return Vide;
    return double(haut * 100 + bas) * 0.01;
}

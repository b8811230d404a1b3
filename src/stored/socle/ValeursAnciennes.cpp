#include "stored/socle/ValeursAnciennes.h"

#include "data/net/NetXiTrans.h"

#include <QLatin1String>
#include <QString>

#include <optional>

namespace {
constexpr double Vide = NoteVide;

// The special marks' codes, the same in both widths.
std::optional<TypeNote> NoteReservee(uint32_t ANote) {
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
    default: return std::nullopt;
    }
}
} // namespace

TypeNote NoteDeNoteV1(uint16_t ANote) {
    if (const std::optional<TypeNote> r = NoteReservee(ANote)) return *r;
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

TypeNote NoteDeLongNoteV1(uint32_t ANote) {
    if (const std::optional<TypeNote> r = NoteReservee(ANote)) return *r;
    const uint32_t bas = ANote & 0xFFu;
    if (bas >= 100) return NoteVide;
    return double(uint64_t(ANote >> 8) * 100 + bas) / 100.0;
}

double CoefficientDeLongCoefficientV1(uint32_t ACoefficient) {
    const uint32_t bas = ACoefficient & 0xFFu;
    if (ACoefficient == 65534 || ACoefficient == 65535 || bas >= 100) return Vide;
    return double(uint64_t(ACoefficient >> 8) * 100 + bas) * 0.01;
}

bool ArrondiDeArrondiAvant26(uint8_t AAncien, TypeArrondi &AArrondi) {
    static constexpr TypeArrondi Courants[] = {
        PasDArrondi,           DemiPointSuperieur, PointSuperieur,          DixiemePointSuperieur,
        DemiPointLePlusProche, PointLePlusProche,  DixiemePointLePlusProche};
    const bool connu = AAncien < std::size(Courants);
    AArrondi = connu ? Courants[AAncien] : PasDArrondi;
    return connu;
}

void LireArrondiAvant26(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, uint8_t AAncien,
                        TypeArrondi &AArrondi, const char *AChamp) {
    if (!ArrondiDeArrondiAvant26(AAncien, AArrondi))
        AjouterErreurDeserialisation(
            &ANet, AErreurs,
            QStringLiteral("%1 : arrondi inconnu %2").arg(QLatin1String(AChamp)).arg(AAncien));
}

#include "school/agenda/Rencontres.h"

namespace {
// Row: the teacher's wish; column: the family's, both in the order of TypeVoeuRencontre.
constexpr int32_t PRIORITES[4][4] = {
    {0, 8, 5, 0},
    {7, 6, 3, 0},
    {4, 2, 1, 0},
    {0, 0, 0, 0},
};
} // namespace

int32_t PrioriteSelonVoeux(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve) {
    if (AVoeuProfesseur > PasRencontre || AVoeuEleve > PasRencontre) return 0;
    return PRIORITES[AVoeuProfesseur][AVoeuEleve];
}

TypePrioriteRencontre PrioriteDeValeur(int32_t AValeur) {
    return AValeur >= 1 && AValeur <= 8 ? TypePrioriteRencontre(AValeur - 1) : PR8;
}

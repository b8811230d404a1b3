/*
 * Keeps the functions of the staff and guards the reserved ones against change and deletion. The
 * guard rests on a set of numbers, not on a field of the row: a function, even a predefined one,
 * is protected only once AjouterFonctionReservee has received its number. The same call records
 * the teachers' function.
 */
#include "school/personnels/FonctionPersonnel.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiFonctionPersonnel_Base::TXiFonctionPersonnel_Base()
    : TXiClientServeur(u"TXiFonctionPersonnel"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiFonctionPersonnel::ValeursParDefautDe(TypeFonctionPersonnel &ARecord) const {
    // Clearing comes first, as it would wipe the two values set below.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
    ARecord.GenreFonction = FP_Autre;
}

bool TXiFonctionPersonnel::EstModifiable(uint32_t ANumero) const {
    return !FReservees.Contains(ANumero);
}

bool TXiFonctionPersonnel::EstSupprimable(uint32_t ANumero) const {
    return !FReservees.Contains(ANumero);
}

uint32_t TXiFonctionPersonnel::NumeroDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeFonctionPersonnel::Nom, ANom);
}

uint32_t
TXiFonctionPersonnel::NumeroDeOrigineCreation(TypeOrigineCreationFonctionPersonnel AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

void TXiFonctionPersonnel::AjouterFonctionReservee(uint32_t ANumero) {
    const TypeFonctionPersonnel *f = Get(ANumero);
    if (!f) return;
    FReservees.Add(ANumero);
    // The teachers' function is recognised by its origin, so it is still found after a change of
    // name.
    if (f->OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Professeur)
        FFonctionProfesseur = ANumero;
}

QString TXiFonctionPersonnel::NomDeFonction(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeFonctionPersonnel::Nom);
}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GenreDeFonction(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeFonctionPersonnel::GenreFonction, FP_Aucune);
}

bool TXiFonctionPersonnel::EstFonctionDirection(uint32_t ANumero) const {
    return GenreDeFonction(ANumero) == FP_Direction;
}

// No index covers the genre, so the whole table is read at each call.
TCardinalDynArray TXiFonctionPersonnel::FonctionsDeGenre(TypeGenreFonctionPersonnel AGenre) const {
    TCardinalDynArray r;
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->GenreFonction == AGenre) r.append(n);
    // This agrees with GenreDeFonction, which gives FP_Aucune for a number without row.
    if (AGenre == FP_Aucune) r.append(0);
    return r;
}

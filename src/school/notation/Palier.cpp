/*
 * Finds, classifies and orders the levels of schooling kept in an indexed table. The base class
 * builds indexes on label, origin and order; the derived class answers through them, or reads a
 * record directly from its number. Number 0 stands for no level. Tests such as the cycle 2 one
 * compare a level's number with the one found for the origin, never its label.
 */
#include "school/notation/Palier.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPalier_Base::TXiPalier_Base() : TXiClientServeur(u"TXiPalier"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // Uniqueness is decided record by record: a second OCPA_Cycle2 level conflicts with the first,
    // while two OCPA_Personnalise levels can coexist. The call is virtual, so a derived class can
    // change the rule.
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypePalier>([this](const TypePalier &A) {
                                           return ModeIndexationOrigineCreation(A);
                                       }),
                                       {u"OrigineCreation"_s});
    FIndexOrdre = CreerIndex(true, {u"Ordre"_s});
}

bool TXiPalier::EstModifiable(uint32_t ANumero) const { return Existe(ANumero); }

void TXiPalier::ValeursParDefautDe(TypePalier &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCPA_Utilisateur;
}

TypeModeIndexation TXiPalier_Base::ModeIndexationOrigineCreation(const TypePalier &ARecord) const {
    return EstOriginePalierPredefinie(ARecord.OrigineCreation) ? TypeModeIndexation::modeUnique
                                                               : TypeModeIndexation::modeNonUnique;
}

uint32_t TXiPalier::NumeroPalierDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypePalier::Libelle, ALibelle);
}

uint32_t TXiPalier::NumeroPalierDOrigine(TypeOrigineCreationPalier AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiPalier::NumeroPalierDOrdre(int32_t AOrdre) const {
    return NumeroDeChamp(*FIndexOrdre, &TypePalier::Ordre, AOrdre);
}

uint32_t TXiPalier::NumeroPalierPersonnalise() const {
    const TCardinalDynArray n =
        NumerosDeChamp(*FIndexOrigine, &TypePalier::OrigineCreation, OCPA_Personnalise);
    return n.size() == 1 ? n.first() : 0;
}

bool TXiPalier::EstPalierDOrigine(uint32_t ANumero, TypeOrigineCreationPalier AOrigine) const {
    // The lookup gives 0 for the user's and customised origins, so no level passes for those two,
    // even one that carries them.
    return ANumero != 0 && Existe(ANumero) && ANumero == NumeroPalierDOrigine(AOrigine);
}

bool TXiPalier::EstPalierCycle2A4(uint32_t ANumero) const {
    return EstPalierCycle2(ANumero) || EstPalierCycle3(ANumero) || EstPalierCycle4(ANumero);
}

bool TXiPalier::EstPalierCycle3A4OuLycee(uint32_t ANumero) const {
    return EstPalierCycle3(ANumero) || EstPalierCycle4(ANumero) || EstPalierLycee(ANumero);
}

bool TXiPalier::EstPalierNonPredefini(uint32_t ANumero) const {
    // Existence is tested first because a missing level reads as OCPA_Utilisateur, which is not
    // predefined and would otherwise pass.
    return EstModifiable(ANumero) && !EstOriginePredefinie(OrigineCreationDePalier(ANumero));
}

bool TXiPalier::EstGrilleModifiable(uint32_t ANumero) const {
    return EstPalierNonPredefini(ANumero);
}

int32_t TXiPalier::OrdreDePalier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePalier::Ordre);
}

TypeOrigineCreationPalier TXiPalier::OrigineCreationDePalier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePalier::OrigineCreation, OCPA_Utilisateur);
}

QString TXiPalier::LibellePalier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePalier::Libelle);
}

TCardinalDynArray TXiPalier::PaliersParOrdre() const {
    TCardinalDynArray r;
    // Ranks run from 1 to the count, inclusive.
    for (int32_t rang = 1; rang <= FIndexOrdre->Nombre(); ++rang)
        r.append(FIndexOrdre->NumeroDeRang(rang));
    return r;
}

int32_t TXiPalier::OrdreMaximum() const {
    // The index ascends, so the last rank holds the highest Ordre: with three levels, rank 3.
    return OrdreDePalier(FIndexOrdre->NumeroDeRang(FIndexOrdre->Nombre()));
}

QString TXiPalier::StrLibelles(std::span<const uint32_t> ANumeros) const {
    return TDynArray::ChaineDesLibellesArticles(
        ANumeros, [this](uint32_t ANumero) { return LibellePalier(ANumero); }, u", "_s, false);
}

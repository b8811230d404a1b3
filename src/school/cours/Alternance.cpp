/*
 * Stores alternations and finds them by code, domain or creation origin. FPredefinies separately
 * records which row stands for each origin, and those rows can be neither edited nor deleted. How
 * an origin is indexed depends on its value, so the searches by origin do not all behave alike.
 */
#include "school/cours/Alternance.h"

#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiAlternance_Base::TXiAlternance_Base() : TXiClientServeur(u"TXiAlternance"_s) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
    FIndexNumerateurCode = CreerIndex(false, {u"Numerateur"_s, u"Code"_s});
    FIndexDomaineCode = CreerIndex(false, {u"DomaineAlternance"_s, u"Code"_s});
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypeAlternance>(&ModeIndexOrigine),
                                       {u"OrigineCreation"_s});
}

// Decides row by row how the origin index treats a record: user-made rows stay out of it, weekly
// ones may be many, and each other origin accepts a single row.
TypeModeIndexation TXiAlternance_Base::ModeIndexOrigine(const TypeAlternance &ARecord) {
    switch (ARecord.OrigineCreation) {
    case OCA_Utilisateur: return TypeModeIndexation::modeNonIndexe;
    case OCA_Expl_Hebdo: return TypeModeIndexation::modeNonUnique;
    default: return TypeModeIndexation::modeUnique;
    }
}

// One cell per origin, with the origin's value as its position; hence the bound checks in the
// accessors below.
TXiAlternance::TXiAlternance()
    : FPredefinies(CellulesTransactionnelles<NombreOriginesCreationAlternance>(*this)) {}

bool TXiAlternance::EstModifiable(uint32_t ANumero) const {
    return TXiAlternance_Base::EstModifiable(ANumero) && !EstAlternancePredefinie(ANumero);
}

bool TXiAlternance::EstSupprimable(uint32_t ANumero) const {
    return TXiAlternance_Base::EstSupprimable(ANumero) && !EstAlternancePredefinie(ANumero);
}

void TXiAlternance::ValeursParDefautDe(TypeAlternance &ARecord) const {
    // Clearing comes first, as it would wipe the values set next. The user origin keeps a new row
    // out of the origin index, so several can coexist.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCA_Utilisateur;
    ARecord.ChoixFrequence = {TypeFrequencePlace::H};
}

uint32_t TXiAlternance::NumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine) const {
    return AOrigine < NombreOriginesCreationAlternance ? FPredefinies[AOrigine].Valeur() : 0;
}

void TXiAlternance::SetNumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine,
                                                  uint32_t ANumero) {
    // An origin out of range is silently ignored, just as reading one gives 0.
    if (AOrigine < NombreOriginesCreationAlternance) FPredefinies[AOrigine] = ANumero;
}

bool TXiAlternance::EstAlternancePredefinie(uint32_t ANumero) const {
    // The row must exist first: a cell may hold 0 or the number of a row that is gone, and neither
    // counts as predefined.
    return Get(ANumero) && std::any_of(FPredefinies.begin(), FPredefinies.end(),
                                       [ANumero](const auto &AC) { return AC == ANumero; });
}

uint32_t TXiAlternance::NumeroDeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypeAlternance::Code, ACode);
}

bool TXiAlternance::TrouverParCode(const QString &ACode, uint32_t &ANumero) const {
    ANumero = NumeroDeCode(ACode);
    return Get(ANumero) != nullptr;
}

// Answers only for origins limited to one row. It asks ModeIndexOrigine, so it follows any change
// to the indexing rule; user and weekly origins give 0.
uint32_t TXiAlternance::NumeroDOrigine(TypeOrigineCreationAlternance AOrigine) const {
    TypeAlternance cle{};
    cle.OrigineCreation = AOrigine;
    if (ModeIndexOrigine(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexOrigine->NumeroDeCle(&cle);
}

// Unlike NumeroDOrigine, accepts the weekly origin and gives its first row in the index. User-made
// rows are not indexed and so are not found.
uint32_t TXiAlternance::NumeroPremierDOrigine(TypeOrigineCreationAlternance AOrigine) const {
    return NumeroDeChamp(*FIndexOrigine, &TypeAlternance::OrigineCreation, AOrigine);
}

bool TXiAlternance::TrouverParOrigine(TypeOrigineCreationAlternance AOrigine,
                                      uint32_t &ANumero) const {
    ANumero = NumeroPremierDOrigine(AOrigine);
    return Get(ANumero) != nullptr;
}

QString TXiAlternance::CodeDeNumero(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAlternance::Code);
}

// The second field of the index orders the result by code.
TCardinalDynArray TXiAlternance::AlternancesDeDomaine(TypeDomaine ADomaine) const {
    return NumerosDeChamp(*FIndexDomaineCode, &TypeAlternance::DomaineAlternance, ADomaine, 1);
}

// An absent row gives an empty text, whereas a numerator of 0 gives "0".
QString TXiAlternance::NumerateurEnTexte(uint32_t ANumero) const {
    const TypeAlternance *r = Get(ANumero);
    return r ? QString::number(r->Numerateur) : QString();
}

// A numerator of 0 marks a restricted alternation, except for the row recorded under OCA_Vide. If
// that cell holds 7, row 7 answers false and another row with numerator 0 answers true.
bool TXiAlternance::EstAlternanceRestreinte(uint32_t ANumero) const {
    const TypeAlternance *r = Get(ANumero);
    return r && ANumero != FPredefinies[OCA_Vide] && r->Numerateur == 0;
}

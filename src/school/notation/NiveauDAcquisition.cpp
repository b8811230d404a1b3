#include "school/notation/NiveauDAcquisition.h"

#include "core/numerique/Mathematique.h"
#include "data/tables/index/UtilRechercheArticle.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

TXiNiveauDAcquisition_Base::TXiNiveauDAcquisition_Base()
    : TXiClientServeur(u"TXiNiveauDAcquisition"_s) {
    FIndexOrdre = CreerIndex(true, {u"Ordre"_s});
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexAbreviation = CreerIndex(true, {u"Abreviation"_s});
    FIndexAbreviationSansCasse = CreerIndex(false, {u"Abreviation^"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexNiveaux = static_cast<TIndexComparaison<TypeNiveauDAcquisition> *>(
        NoterIndex(TIndexComparaison<TypeNiveauDAcquisition>::CreerDepuisComparaison(
            *this, TAuxDeclIndex::Unique(true),
            [](const TypeNiveauDAcquisition &A, const TypeNiveauDAcquisition &B, int32_t) {
                return ComparerNiveaux(A, B);
            })));
}

int32_t TXiNiveauDAcquisition_Base::ComparerNiveaux(const TypeNiveauDAcquisition &A,
                                                    const TypeNiveauDAcquisition &B) {
    const bool a = EstOrigineEchelle(A.OrigineCreation), b = EstOrigineEchelle(B.OrigineCreation);
    if (a != b) return a ? -1 : 1;
    const int32_t r = (A.Ordre > B.Ordre) - (A.Ordre < B.Ordre);
    return a ? -r : r;
}

namespace {
bool EstDansOrigines(TypeOrigineCreationNiveauDAcquisition AOrigine,
                     std::initializer_list<TypeOrigineCreationNiveauDAcquisition> AOrigines) {
    return std::find(AOrigines.begin(), AOrigines.end(), AOrigine) != AOrigines.end();
}

constexpr TypeNote PlusInfini = std::numeric_limits<double>::infinity();
} // namespace

bool TXiNiveauDAcquisition::EstModifiable(uint32_t ANumero) const {
    const TypeNiveauDAcquisition *r = Get(ANumero);
    return r ? r->Modifiable : TXiNiveauDAcquisition_Base::EstModifiable(ANumero);
}

bool TXiNiveauDAcquisition::EstSupprimable(uint32_t ANumero) const {
    return TXiNiveauDAcquisition_Base::EstSupprimable(ANumero) &&
           GetOrigine(ANumero) == OCNDA_Utilisateur;
}

void TXiNiveauDAcquisition::ValeursParDefautDe(TypeNiveauDAcquisition &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCNDA_Utilisateur;
    ARecord.Modifiable = true;
    ARecord.NbPoints = NoteVide;
}

uint32_t TXiNiveauDAcquisition::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeNiveauDAcquisition::Libelle, ALibelle);
}

uint32_t TXiNiveauDAcquisition::TrouverNumero(const QString &AAbreviation,
                                              bool AIgnorerCasseEtAccents) const {
    TypeNiveauDAcquisition cle{};
    cle.Abreviation = AAbreviation;
    return TUtilRechercheArticle<TypeNiveauDAcquisition>::TrouverNumeroDIndex(
        cle, *FIndexAbreviation, *FIndexAbreviationSansCasse, AIgnorerCasseEtAccents);
}

uint32_t
TXiNiveauDAcquisition::NumeroDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) const {
    if (AOrigine == OCNDA_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeNiveauDAcquisition::OrigineCreation, AOrigine);
}

TypeOrigineCreationNiveauDAcquisition TXiNiveauDAcquisition::GetOrigine(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveauDAcquisition::OrigineCreation, OCNDA_Utilisateur);
}

int32_t TXiNiveauDAcquisition::GetOrdre(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveauDAcquisition::Ordre);
}

TypeNote TXiNiveauDAcquisition::GetNbPoints(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveauDAcquisition::NbPoints, NoteVide);
}

TypeChoixValidationCompetence TXiNiveauDAcquisition::GetActifPour(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveauDAcquisition::ActifPour);
}

bool TXiNiveauDAcquisition::EstActifPourEvaluations(uint32_t ANumero) const {
    return GetActifPour(ANumero).Contient(tGVC_EvaluationEtItem);
}

bool TXiNiveauDAcquisition::EstActifPourCompetences(uint32_t ANumero) const {
    return GetActifPour(ANumero).Contient(tGVC_Competence);
}

bool TXiNiveauDAcquisition::EstNiveauDeMaitrise(uint32_t ANumero) const {
    const TypeNiveauDAcquisition *r = Get(ANumero);
    return r && (r->OrigineCreation == OCNDA_Utilisateur || EstOrigineEchelle(r->OrigineCreation));
}

bool TXiNiveauDAcquisition::EstNiveauEchelle(uint32_t ANumero) const {
    const TypeNiveauDAcquisition *r = Get(ANumero);
    return r && EstOrigineEchelle(r->OrigineCreation);
}

bool TXiNiveauDAcquisition::EstAcquis(uint32_t ANumero) const {
    const TypeNiveauDAcquisition *r = Get(ANumero);
    return r && EstDansOrigines(r->OrigineCreation, {OCNDA_Expert, OCNDA_Acquis});
}

bool TXiNiveauDAcquisition::EstNonAcquis(uint32_t ANumero) const {
    const TypeNiveauDAcquisition *r = Get(ANumero);
    return r && r->OrigineCreation == OCNDA_NonAcquis;
}

bool TXiNiveauDAcquisition::EstAjustable(uint32_t ANumero) const {
    const TypeNiveauDAcquisition *r = Get(ANumero);
    return r &&
           (r->Modifiable || EstNiveauDeMaitrise(ANumero) || r->OrigineCreation == OCNDA_NonEvalue);
}

TCardinalDynArray TXiNiveauDAcquisition::NiveauxParOrdre() const { return FIndexOrdre->Numeros(); }

TCardinalDynArray TXiNiveauDAcquisition::NiveauxEchelle() const {
    TCardinalDynArray r;
    for (const uint32_t n : FIndexOrdre->Numeros())
        if (EstOrigineEchelle(Get(n)->OrigineCreation)) r.append(n);
    return r;
}

TCardinalDynArray TXiNiveauDAcquisition::NiveauxAcquis() const {
    TCardinalDynArray r;
    for (const auto o : {OCNDA_Expert, OCNDA_Acquis})
        if (const uint32_t n = NumeroDOrigine(o)) r.append(n);
    return r;
}

TCardinalDynArray TXiNiveauDAcquisition::NiveauxActifs(TypeChoixValidationCompetence APour,
                                                       bool AAvecDispense) const {
    TCardinalDynArray r;
    for (const uint32_t n : FIndexOrdre->Numeros()) {
        const TypeNiveauDAcquisition &niveau = *Get(n);
        if ((niveau.ActifPour * APour).EstVide()) continue;
        if (!AAvecDispense && niveau.OrigineCreation == OCNDA_Dispense) continue;
        r.append(n);
    }
    return r;
}

uint32_t TXiNiveauDAcquisition::MeilleurNiveau(const TCardinalDynArray &ANiveaux) const {
    uint32_t r = 0;
    int32_t meilleur = 0;
    for (const uint32_t n : ANiveaux) {
        const TypeNiveauDAcquisition *niveau = Get(n);
        if (!niveau || niveau->Ordre < 1) continue;
        if (r == 0 || niveau->Ordre < meilleur) {
            r = n;
            meilleur = niveau->Ordre;
        }
    }
    return r;
}

uint32_t TXiNiveauDAcquisition::NiveauEquivalentRestreint(uint32_t ANumero) const {
    switch (GetOrigine(ANumero)) {
    case OCNDA_Expert:
    case OCNDA_PresqueAcquis: return NumeroDOrigine(OCNDA_Acquis);
    case OCNDA_DebutAcquisition: return NumeroDOrigine(OCNDA_EnCoursAcquisition);
    default: return 0;
    }
}

void TXiNiveauDAcquisition::ActualiserCaches() const {
    if (FVersionCaches == FChangements.Valeur()) return;
    for (int o = 0; o < NombreOriginesNiveauDAcquisition; ++o) {
        const auto origine = TypeOrigineCreationNiveauDAcquisition(o);
        FCacheNumeros[size_t(o)] = NumeroDOrigine(origine);
        const TypeNote points =
            o == OCNDA_Utilisateur ? 0.0 : GetNbPoints(FCacheNumeros[size_t(o)]);
        FCacheNbPoints[size_t(o)] = EstNoteNumerique(points) ? points : 0.0;
    }
    for (int g = 0; g < NombreGenresValidationCompetence; ++g) {
        std::vector<TypeBornesNiveau> &bornes = FCacheBornes[size_t(g)];
        bornes.clear();
        // The neighbours are the scale levels among the active ones: a user's or exempt
        // level between two of them is worth 0.0 by origin, and would invert the bounds.
        TCardinalDynArray echelle;
        for (const uint32_t n :
             NiveauxActifs(TypeChoixValidationCompetence{TypeGenreValidationCompetence(g)}, true))
            if (EstOrigineEchelle(Get(n)->OrigineCreation)) echelle.append(n);
        for (int o = OCNDA_Expert; o <= OCNDA_NonAcquis; ++o) {
            const auto origine = TypeOrigineCreationNiveauDAcquisition(o);
            const qsizetype i = echelle.indexOf(NumeroDOrigine(origine));
            if (i < 0) continue;
            const TypeNote p = PointsDOrigine(origine);
            const auto points = [&](qsizetype AI) {
                return PointsDOrigine(Get(echelle[AI])->OrigineCreation);
            };
            const TypeNote suivant = i + 1 < echelle.size() ? points(i + 1) : 0.0;
            const auto arrondi = [](TypeNote AValeur) {
                return TypeNote(TMethodesMathematique::DoubleEnEntier(AValeur, rmNearest));
            };
            bornes.push_back({origine, arrondi((p + suivant) / 2),
                              i == 0 ? PlusInfini : arrondi((p + points(i - 1)) / 2)});
        }
        std::stable_sort(bornes.begin(), bornes.end(),
                         [](const TypeBornesNiveau &A, const TypeBornesNiveau &B) {
                             return TCompareTypeNote::Compare(A.Min, B.Min) < 0;
                         });
    }
    FVersionCaches = FChangements.Valeur();
}

const std::vector<TXiNiveauDAcquisition::TypeBornesNiveau> &
TXiNiveauDAcquisition::Bornes(TypeGenreValidationCompetence AGenre) const {
    ActualiserCaches();
    return FCacheBornes[AGenre < NombreGenresValidationCompetence ? AGenre : 0];
}

TypeNote TXiNiveauDAcquisition::GetNbPointsNiveau(uint32_t ANumero, bool AParOrigine) const {
    ActualiserCaches();
    if (ANumero == 0) return NoteVide;
    return AParOrigine ? PointsDOrigine(GetOrigine(ANumero)) : GetNbPoints(ANumero);
}

uint32_t TXiNiveauDAcquisition::NiveauDeValeur(TypeNote AValeur,
                                               TypeGenreValidationCompetence AGenre,
                                               bool AArrondirAuSuperieur) const {
    if (!EstNoteNumerique(AValeur) || AValeur == 0.0) return 0;
    if (AArrondirAuSuperieur) AValeur = std::ceil(AValeur);
    for (const TypeBornesNiveau &b : Bornes(AGenre))
        if (PointsDOrigine(b.OrigineCreation) == AValeur || (b.Min <= AValeur && AValeur < b.Max))
            return FCacheNumeros[b.OrigineCreation];
    return 0;
}

void TXiNiveauDAcquisition::BornesNbPointsAutorisees(const TCardinalDynArray &ANiveaux,
                                                     uint32_t ANumero, TypeNote &AMin,
                                                     TypeNote &AMax) const {
    AMin = AMax = NoteVide;
    const qsizetype i = ANiveaux.indexOf(ANumero);
    if (i < 0) return;
    const bool premier = i == 0, dernier = i == ANiveaux.size() - 1;
    AMax = premier ? 100.0 : GetNbPoints(ANiveaux[i - 1]) - 2.0;
    AMin = dernier ? 0.0 : GetNbPoints(ANiveaux[i + 1]) + 2.0;
}

bool TXiNiveauDAcquisition::EstNbPointsAutorise(uint32_t ANumero, TypeNote AValeur) const {
    if (!EstNiveauEchelle(ANumero) || !EstNoteValide(AValeur)) return false;
    const TCardinalDynArray echelle = NiveauxEchelle();
    if (!echelle.contains(ANumero)) return false;
    TypeNote min, max;
    BornesNbPointsAutorisees(echelle, ANumero, min, max);
    return EstNoteValide(min) && EstNoteValide(max) && min <= AValeur && AValeur <= max;
}

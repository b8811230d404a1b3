/*
 * Sets up, finds, classifies and orders the levels, and derives a predefined level from a class
 * name or a MEFSTAT4 code. A predefined level is reached in two ways: by its origin, through
 * FIndexOrigine, or by its kind, through the FNiveauxPredefinis cache. The college, cycle 4 and
 * lycée tests use the index, while EstPremiereOuTerminale and NumeroNiveauDeNomDeClasse read the
 * cache, so these two depend on SetNumeroNiveauPredefini having filled it. The MEFSTAT4 functions
 * work on constant tables alone and answer a position or a kind, which the caller can turn into a
 * level number with GetNumeroNiveauPredefini.
 */
#include "school/classes/Niveau.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/socle/Locale.h"
#include "data/tables/index/UtilRechercheArticle.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
int32_t ComparerLibelles(const TypeNiveau &A, const TypeNiveau &B) {
    int32_t r = 0;
    ComparerTexte(A.Libelle, B.Libelle, r);
    return r;
}

// Negative when only A is "Non désigné", positive when only B is.
int32_t ComparerNonDesigne(const TypeNiveau &A, const TypeNiveau &B) {
    const bool a = A.OrigineCreation == OCN_Util_NonDesigne;
    const bool b = B.OrigineCreation == OCN_Util_NonDesigne;
    return a == b ? 0 : (a ? -1 : 1);
}

// Each criterion is reached only when the ones before it tie. User levels are set apart before the
// origins are compared, so they come last whatever the ordinal of OCN_Utilisateur; among
// themselves they share one origin and fall through to the labels.
int32_t ComparerOrdrePredefini(const TypeNiveau &A, const TypeNiveau &B) {
    if (const int32_t r = ComparerNonDesigne(A, B)) return r;
    const bool aUtilisateur = A.OrigineCreation == OCN_Utilisateur;
    const bool bUtilisateur = B.OrigineCreation == OCN_Utilisateur;
    if (aUtilisateur != bUtilisateur) return aUtilisateur ? 1 : -1;
    if (A.OrigineCreation != B.OrigineCreation)
        return A.OrigineCreation < B.OrigineCreation ? -1 : 1;
    return ComparerLibelles(A, B);
}

int32_t ComparerOrdreLibelle(const TypeNiveau &A, const TypeNiveau &B) {
    if (const int32_t r = ComparerNonDesigne(A, B)) return r;
    return ComparerLibelles(A, B);
}

// The empty text holds position 0, which leaves 0 free to mean "not found" in IndiceMEFStat4.
// Positions are what that function returns, so inserting or moving a code changes the answer for
// the codes after it.
const QString CodesMEFStat4[] = {
    u""_s,     u"1110"_s, u"1111"_s, u"1112"_s, u"1113"_s, u"1121"_s, u"1122"_s, u"1123"_s,
    u"1124"_s, u"1125"_s, u"1211"_s, u"1311"_s, u"1411"_s, u"2111"_s, u"2112"_s, u"2114"_s,
    u"2115"_s, u"2116"_s, u"2117"_s, u"2118"_s, u"2119"_s, u"2121"_s, u"2122"_s, u"2132"_s,
    u"2133"_s, u"2134"_s, u"2135"_s, u"2211"_s, u"2212"_s, u"2213"_s, u"23A1"_s, u"23B1"_s,
    u"23C1"_s, u"23C2"_s, u"23D1"_s, u"23D2"_s, u"23D3"_s, u"2311"_s, u"2321"_s, u"2322"_s,
    u"2331"_s, u"2332"_s, u"2333"_s, u"2341"_s, u"2351"_s, u"2352"_s, u"2361"_s, u"2371"_s,
    u"2372"_s, u"2381"_s, u"2382"_s, u"2383"_s, u"2391"_s, u"2411"_s, u"2412"_s, u"2413"_s,
    u"2414"_s, u"2415"_s, u"2416"_s, u"2421"_s, u"2422"_s, u"2423"_s, u"2424"_s, u"2425"_s,
    u"2426"_s, u"2431"_s, u"2432"_s, u"2433"_s, u"2434"_s, u"2435"_s, u"2436"_s, u"2511"_s,
    u"2512"_s, u"3111"_s, u"3112"_s, u"32A1"_s, u"32A2"_s, u"32A3"_s, u"32B1"_s, u"32B2"_s,
    u"3211"_s, u"3221"_s, u"3222"_s, u"3231"_s, u"3232"_s, u"3233"_s, u"3241"_s, u"3242"_s,
    u"3251"_s, u"3261"_s, u"3262"_s, u"3281"_s, u"3282"_s, u"3291"_s, u"3292"_s, u"3920"_s,
    u"3930"_s, u"3931"_s, u"4111"_s, u"4121"_s, u"4131"_s, u"4141"_s, u"4211"_s, u"4212"_s,
    u"4221"_s, u"4222"_s, u"4223"_s, u"4224"_s, u"4225"_s, u"4231"_s, u"4232"_s, u"4311"_s,
    u"4312"_s, u"4321"_s, u"4322"_s, u"4323"_s, u"4324"_s, u"4331"_s, u"4332"_s, u"4411"_s,
    u"4421"_s, u"4431"_s, u"4441"_s, u"4511"_s, u"4521"_s, u"4522"_s, u"4531"_s, u"4532"_s,
    u"4533"_s, u"4611"_s, u"4621"_s, u"4631"_s, u"4711"_s, u"4712"_s, u"4721"_s, u"4722"_s,
    u"4731"_s, u"4732"_s, u"4741"_s, u"4742"_s, u"4751"_s, u"4752"_s, u"4761"_s, u"4762"_s,
    u"5111"_s, u"5112"_s, u"5211"_s, u"5212"_s, u"5213"_s, u"6111"_s, u"6112"_s, u"6121"_s,
    u"6122"_s, u"6131"_s, u"6132"_s, u"6141"_s, u"6142"_s, u"6151"_s, u"6191"_s, u"6193"_s,
    u"6195"_s, u"9011"_s, u"9012"_s, u"9021"_s, u"9991"_s, u"9999"_s};
// 165 codes plus the empty entry; a code added or dropped by mistake stops the build.
static_assert(std::size(CodesMEFStat4) == 166);

// The codes of kinds 1 to 10, in the order the kinds are tried.
const QStringList CodesMEFStat4DesGenres[10] = {{u"2111"_s, u"2431"_s},
                                                {u"2112"_s, u"2432"_s},
                                                {u"2114"_s, u"2115"_s, u"2121"_s, u"2433"_s},
                                                {u"2116"_s, u"2117"_s, u"2122"_s, u"2434"_s},
                                                {u"2211"_s, u"2351"_s, u"2381"_s},
                                                {u"2212"_s, u"2371"_s, u"2382"_s},
                                                {u"2213"_s, u"2352"_s, u"2372"_s, u"2383"_s},
                                                {u"2119"_s},
                                                {u"2321"_s, u"2435"_s, u"4521"_s, u"4711"_s},
                                                {u"2322"_s, u"2436"_s, u"4522"_s, u"4712"_s}};
} // namespace

TXiNiveau_Base::TXiNiveau_Base() : TXiClientServeur(u"TXiNiveau"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    // Not unique, unlike FIndexLibelle: labels that differ only by case are distinct there but
    // meet here.
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
}

TXiNiveau::TXiNiveau(const TypeParametresSelonPays &AParametresSelonPays)
    : FParametresSelonPays(AParametresSelonPays),
      FNiveauxPredefinis(CellulesTransactionnelles<NombreNiveauxPredefinis>(*this)) {
    // Wraps a comparison of two rows into a non-unique index registered with this table. The inner
    // lambda copies the function pointer, because the index goes on using it after the constructor
    // returns. The third argument is ignored: a comparison runs through its own criteria until one
    // decides.
    const auto indexSelon =
        [this](int32_t (*AComparaison)(const TypeNiveau &, const TypeNiveau &)) {
            return static_cast<TIndexComparaison<TypeNiveau> *>(
                NoterIndex(TIndexComparaison<TypeNiveau>::CreerDepuisComparaison(
                    *this, TAuxDeclIndex::Unique(false),
                    [AComparaison](const TypeNiveau &A, const TypeNiveau &B, int32_t) {
                        return AComparaison(A, B);
                    })));
        };
    FIndexOrdrePredefini = indexSelon(&ComparerOrdrePredefini);
    FIndexOrdreLibelle = indexSelon(&ComparerOrdreLibelle);
}

void TXiNiveau::ValeursParDefautDe(TypeNiveau &ARecord) const {
    // Clearing comes first, since it would wipe the values set below. The doubled values give both
    // stages the same start, and the scale is read from the country settings at each call.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCN_Utilisateur;
    const TypeOptionsDemandeFamille demande = TypeOptionsDemandeFamille::Plein();
    const TypeOptionsDecisionOrientation decision{ODO_AvecSpecialite, ODO_AvecOptions,
                                                  ODO_AvecEtablissementDAcceuil,
                                                  ODO_AvecCommentaireConseil};
    ARecord.OptionsDemandeFamille = {demande, demande};
    ARecord.OptionsDecisionOrientation = {decision, decision};
    ARecord.NombreMaxDemandeFamille = {4, 4};
    ARecord.BaremeNotation = FParametresSelonPays.BaremeNotationParDefaut;
}

bool TXiNiveau::EstModifiable(uint32_t ANumero) const {
    const TypeNiveau *r = Get(ANumero);
    // A missing row is not modifiable. EstSupprimable applies the same test without the last
    // condition, so "Non désigné" can be deleted but not edited.
    return r && !FParametresSelonPays.NiveauxParDefaut.Contient(r->OrigineCreation) &&
           r->OrigineCreation != OCN_Util_NonDesigne;
}

bool TXiNiveau::EstSupprimable(uint32_t ANumero) const {
    const TypeNiveau *r = Get(ANumero);
    return r && !FParametresSelonPays.NiveauxParDefaut.Contient(r->OrigineCreation);
}

uint32_t TXiNiveau::NumeroNiveauDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeNiveau::Libelle, ALibelle);
}

uint32_t TXiNiveau::TrouverNumeroNiveau(const QString &ALibelle, bool AApproche) const {
    TypeNiveau cle{};
    cle.Libelle = ALibelle;
    return TUtilRechercheArticle<TypeNiveau>::TrouverNumeroDIndex(
        cle, *FIndexLibelle, *FIndexLibelleSansCasse, AApproche);
}

uint32_t TXiNiveau::NumeroNiveauDOrigine(TypeOrigineCreationNiveau AOrigine) const {
    // Many levels can share this origin, so no single number could answer for it.
    if (AOrigine == OCN_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeNiveau::OrigineCreation, AOrigine);
}

TypeOrigineCreationNiveau TXiNiveau::GetOrigineCreation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveau::OrigineCreation, OCN_Utilisateur);
}

bool TXiNiveau::EstNiveauCollege(uint32_t ANumero) const {
    // Zero and missing rows are refused before the comparisons: if a predefined level were absent
    // and its lookup gave 0, the number 0 would otherwise pass as that level.
    return ANumero != 0 && Existe(ANumero) &&
           (ANumero == NumeroNiveau6EME() || EstNiveauCycle4(ANumero));
}

bool TXiNiveau::EstNiveauCycle4(uint32_t ANumero) const {
    return ANumero != 0 && Existe(ANumero) &&
           (ANumero == NumeroNiveau5EME() || ANumero == NumeroNiveau4EME() ||
            ANumero == NumeroNiveau3EME());
}

bool TXiNiveau::EstNiveauLycee(uint32_t ANumero) const {
    return ANumero != 0 && Existe(ANumero) &&
           (ANumero == NumeroNiveau2ND() || ANumero == NumeroNiveau1ERE() ||
            ANumero == NumeroNiveauTERMINALE());
}

bool TXiNiveau::EstNiveauPrimaire(uint32_t ANumero) const {
    const TypeOrigineCreationNiveau o = GetOrigineCreation(ANumero);
    // Relies on the five primary origins, CP to CM2, being consecutive in the enumeration. A
    // missing level reads as OCN_Utilisateur, which lies outside that range.
    return o >= OCN_Pre_CP && o <= OCN_Pre_CM2;
}

TCardinalDynArray TXiNiveau::NiveauxCollegeTries() const {
    TCardinalDynArray r;
    for (const uint32_t n : FIndexOrigine->Numeros())
        if (EstNiveauCollege(n)) r.append(n);
    // The numbers were gathered in origin order; this reorders the same array by label.
    FIndexLibelle->TrierNumeros(r, r, false);
    return r;
}

TCardinalDynArray TXiNiveau::NiveauxLyceeTries() const {
    TCardinalDynArray r;
    for (const uint32_t n : FIndexOrigine->Numeros())
        if (EstNiveauLycee(n)) r.append(n);
    FIndexLibelle->TrierNumeros(r, r, false);
    return r;
}

TCardinalDynArray TXiNiveau::NiveauxPrimaireTries() const {
    TCardinalDynArray r;
    for (const uint32_t n : TousLesNumeros())
        if (EstNiveauPrimaire(n)) r.append(n);
    FIndexLibelle->TrierNumeros(r, r, false);
    return r;
}

uint32_t TXiNiveau::GetNumeroNiveauPredefini(int32_t AGenre) const {
    if (AGenre < 1 || AGenre > NombreNiveauxPredefinis) return 0;
    // Kinds count from 1 and cells from 0: kind 6 is cell 5. The check above keeps the subtraction
    // from going below zero.
    return FNiveauxPredefinis[size_t(AGenre - 1)];
}

void TXiNiveau::SetNumeroNiveauPredefini(int32_t AGenre, uint32_t ANumero) {
    if (AGenre < 1 || AGenre > NombreNiveauxPredefinis) return;
    FNiveauxPredefinis[size_t(AGenre - 1)] = ANumero;
}

// Meant for a real level number: a kind with nothing cached holds 0, so 0 would match the first
// such kind.
int32_t TXiNiveau::NiveauPredefiniDeNumero(uint32_t ANumero) const {
    for (int32_t g = 1; g <= NombreNiveauxPredefinis; ++g)
        if (GetNumeroNiveauPredefini(g) == ANumero) return g;
    return 0;
}

// Kinds 6 and 7 are the ones a class name starting with 1 or T leads to in
// NumeroNiveauDeNomDeClasse.
bool TXiNiveau::EstPremiereOuTerminale(uint32_t ANumero) const {
    return ANumero == GetNumeroNiveauPredefini(6) || ANumero == GetNumeroNiveauPredefini(7);
}

int32_t TXiNiveau::GetNombreMaxDemandeFamille(uint32_t ANumero, TypeEtape AEtape) const {
    const TypeNiveau *r = Get(ANumero);
    return r ? r->NombreMaxDemandeFamille[AEtape] : 0;
}

TypeNote TXiNiveau::GetBaremeNotation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveau::BaremeNotation, 1);
}

QString TXiNiveau::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveau::Libelle);
}

QString TXiNiveau::StrLibelles(const TCardinalDynArray &ANumeros,
                               const QString &ASeparateur) const {
    // The span borrows the memory of ANumeros for the length of the call. A number without a level
    // yields an empty label, which is left out of the joined text.
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())),
        [this](uint32_t n) { return GetLibelle(n); }, ASeparateur, true);
}

// The first character decides when it is a digit from 1 to 6 or a T; only other names are searched
// further. "6A" gives kind 1, and "6 ULIS" does too, since the ULIS test is never reached.
uint32_t TXiNiveau::NumeroNiveauDeNomDeClasse(const QString &ANom) const {
    if (ANom.isEmpty()) return 0;
    int32_t genre = 0;
    switch (ANom[0].unicode()) {
    case u'6': genre = 1; break;
    case u'5': genre = 2; break;
    case u'4': genre = 3; break;
    case u'3': genre = 4; break;
    case u'2': genre = 5; break;
    case u'1': genre = 6; break;
    case u'T':
    case u't': genre = 7; break;
    default: {
        // Upper case makes "ce1 b" read as "CE1", hence kind 12. "SEC" gives kind 5, the same as a
        // leading 2.
        const QString debut = Majuscules(QStringView(ANom).left(3));
        static const std::pair<QString, int32_t> prefixes[] = {{u"SEC"_s, 5},  {u"CP"_s, 11},
                                                               {u"CE1"_s, 12}, {u"CE2"_s, 13},
                                                               {u"CM1"_s, 14}, {u"CM2"_s, 15}};
        for (const auto &[prefixe, g] : prefixes)
            if (debut == prefixe) genre = g;
        // Looks anywhere in the name, but only when no prefix matched, so "CM2 ULIS" stays kind
        // 15.
        if (genre == 0 &&
            Majuscules(ANom).contains(Majuscules(LibelleOrigineCreationNiveau(OCN_Pre_ULIS))))
            genre = 8;
    }
    }
    // Kind 0, left when nothing matched, is outside the accepted range and gives 0.
    return GetNumeroNiveauPredefini(genre);
}

// The match is exact, case included: "1110" gives 1, "9999" gives 165 and "23a1" gives 0.
int32_t IndiceMEFStat4(const QString &ACode) {
    if (ACode.isEmpty()) return 0;
    const auto *trouve = std::find(std::begin(CodesMEFStat4), std::end(CodesMEFStat4), ACode);
    return trouve == std::end(CodesMEFStat4) ? 0 : int32_t(trouve - std::begin(CodesMEFStat4));
}

// AGenre is overwritten even on failure, so kind 1 means something only when the result is true.
// "2212" is in the sixth list and gives kind 6; "2118" is a national code but in none of the ten
// lists, so it gives false. No code stands in two lists, so the order of the search does not
// affect the answer.
bool NiveauPredefiniDeMEFStat4(const QString &ACode, int32_t &AGenre) {
    AGenre = 1;
    const int32_t indice = IndiceMEFStat4(ACode);
    if (indice == 0) return false;
    for (int32_t g = 0; g < 10; ++g)
        if (CodesMEFStat4DesGenres[g].contains(CodesMEFStat4[indice])) {
            AGenre = g + 1;
            return true;
        }
    return false;
}

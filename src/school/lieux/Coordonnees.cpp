/*
 * Stores contact details and answers three kinds of need: finding rows by place, deciding whether
 * two rows describe the same address, and merging one record into another. The constructor builds
 * the indexes behind the place lookups, while town, country and department details are read
 * through the tables it is given. CoordonneesSimilaires is the common first test of both row
 * comparisons, which then add their own checks on places. FusionnerCoordonnees works on records in
 * memory and touches no table.
 */
#include "school/lieux/Coordonnees.h"

#include "data/tables/references/Referencement.h"
#include "school/lieux/TexteRecherche.h"
#include "school/parametres/ParametresContact.h"
#include "school/tables/TableEcole.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Both the similarity test and the merge judge a telephone's presence by its formatted number.
bool EstRenseigne(const TypeTelephone &ATelephone) { return !ATelephone.NumeroFormate().isEmpty(); }

// Empty lines still bring their separator: one filled first line gives its text followed by three
// spaces.
QString TexteAdresse(const TypeCoordonnees &A) {
    return QStringList{A.Adresse1, A.Adresse2, A.Adresse3, A.Adresse4}.join(u' ');
}

// The pointers lead into A itself, so they must not outlive it, and they see later changes to its
// lines.
std::array<const QString *, 4> Lignes(const TypeCoordonnees &A) {
    return {&A.Adresse1, &A.Adresse2, &A.Adresse3, &A.Adresse4};
}

// Used for comparing only; the merge stores lines with their original case and spacing.
QString Normalisee(const QString &ALigne) { return ALigne.trimmed().toUpper(); }

} // namespace

TXiCoordonnees_Base::TXiCoordonnees_Base(TParametresContact &AContact,
                                         TXiDepartement &ADepartements, TXiPays &APays,
                                         TXiProvince &AProvinces, TXiVille &AVilles)
    : TXiClientServeur(u"TXiCoordonnees"_s), FContact(AContact), FDepartements(ADepartements),
      FPays(APays), FProvinces(AProvinces), FVilles(AVilles) {
    // Registered before the index on TelephoneFixe is created, so that the index can order
    // telephones with it.
    DefinirComparateurChamp(*this, u"TelephoneFixe"_s, &TComparerTelephone::Comparer);
    FIndexCodePostal = CreerIndex(false, {u"CodePostal"_s});
    FIndexTelephoneFixe = CreerIndex(false, {u"TelephoneFixe"_s});
    FIndexDepartement = CreerIndex(false, {u"NumeroDepartement"_s});
    FIndexPays = CreerIndex(false, {u"NumeroPays"_s});
    FIndexProvince = CreerIndex(false, {u"NumeroProvince"_s});
    FIndexVille = CreerIndex(false, {u"NumeroVille"_s});
    // Only the indexes on numbers of other tables are proposed; postal code and telephone refer to
    // no row.
    for (auto *index : {FIndexDepartement, FIndexPays, FIndexProvince, FIndexVille})
        Referencements().ProposerIndex(*index);
}

void TXiCoordonnees_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // True because each of these four numbers may be 0, meaning no such place.
    DeclarerReferencement({u"NumeroDepartement"_s}, &FDepartements, true);
    DeclarerReferencement({u"NumeroPays"_s}, &FPays, true);
    DeclarerReferencement({u"NumeroProvince"_s}, &FProvinces, true);
    DeclarerReferencement({u"NumeroVille"_s}, &FVilles, true);
}

void TXiCoordonnees::ValeursParDefautDe(TypeCoordonnees &ARecord) const {
    // Clearing has to come first, or it would wipe the two defaults set below.
    ViderArticle(&ARecord);
    ARecord.CourrierPapierAutorise = true;
    ARecord.TelephonePortable.SetIndicatif(FContact.GetIndicatifTelephonique());
}

TCardinalDynArray TXiCoordonnees::CoordonneesDuDepartement(uint32_t ADepartement) const {
    return NumerosDeChamp(*FIndexDepartement, &TypeCoordonnees::NumeroDepartement, ADepartement);
}

TCardinalDynArray TXiCoordonnees::CoordonneesDuPays(uint32_t APays) const {
    return NumerosDeChamp(*FIndexPays, &TypeCoordonnees::NumeroPays, APays);
}

TCardinalDynArray TXiCoordonnees::CoordonneesDeProvince(uint32_t AProvince) const {
    return NumerosDeChamp(*FIndexProvince, &TypeCoordonnees::NumeroProvince, AProvince);
}

TCardinalDynArray TXiCoordonnees::CoordonneesDeVille(uint32_t AVille) const {
    return NumerosDeChamp(*FIndexVille, &TypeCoordonnees::NumeroVille, AVille);
}

uint32_t TXiCoordonnees::NumeroDepartementDeCoordonnees(uint32_t ACoordonnees) const {
    const TypeCoordonnees *r = Get(ACoordonnees);
    if (!r) return 0;
    if (r->NumeroDepartement != 0) return r->NumeroDepartement;
    // Reached when the row has no department of its own; a town number of 0 or without a row ends
    // in 0.
    return ChampOu(FVilles.Get(r->NumeroVille), &TypeVille::NumeroDepartement);
}

uint32_t TXiCoordonnees::GetNumeroVille(uint32_t ACoordonnees) const {
    return ChampOu(Get(ACoordonnees), &TypeCoordonnees::NumeroVille);
}

uint32_t TXiCoordonnees::GetNumeroPays(uint32_t ACoordonnees) const {
    return ChampOu(Get(ACoordonnees), &TypeCoordonnees::NumeroPays);
}

QString TXiCoordonnees::GetEmail(uint32_t ACoordonnees) const {
    return ChampOu(Get(ACoordonnees), &TypeCoordonnees::Email);
}

QString TXiCoordonnees::LibelleVilleDeCoordonnees(uint32_t ACoordonnees) const {
    const TypeCoordonnees *r = Get(ACoordonnees);
    return r ? FVilles.GetLibelle(r->NumeroVille) : QString();
}

QString TXiCoordonnees::NomPaysDeCoordonnees(uint32_t ACoordonnees) const {
    const TypeCoordonnees *r = Get(ACoordonnees);
    return r ? FPays.GetNom(r->NumeroPays) : QString();
}

QString TXiCoordonnees::CodePaysDeCoordonnees(uint32_t ACoordonnees) const {
    const TypeCoordonnees *r = Get(ACoordonnees);
    return r ? FPays.GetCode(r->NumeroPays) : QString();
}

bool TXiCoordonnees::AvecAdresse(uint32_t ACoordonnees) const {
    const TypeCoordonnees *r = Get(ACoordonnees);
    // The lines are not trimmed, so one holding a single space counts as an address.
    return r && !(r->Adresse1 + r->Adresse2 + r->Adresse3 + r->Adresse4).isEmpty();
}

bool TXiCoordonnees::CoordonneesSimilaires(const TypeCoordonnees &A, const TypeCoordonnees &B) {
    // Run only when postal codes or telephones contradict each other; the address text then
    // decides.
    const auto parAdresse = [&] { return TextesSimilaires(TexteAdresse(A), TexteAdresse(B), 50); };
    const QString &cpA = A.CodePostal;
    const QString &cpB = B.CodePostal;
    // Codes contradict only if both are filled, their first three characters differ and neither
    // contains the other. "75012" and "75015" agree through "750"; "1234" and "01234" agree
    // because one contains the other; "69001" and "75012" do not agree.
    if (!cpA.isEmpty() && !cpB.isEmpty() && cpA.left(3) != cpB.left(3) && !cpA.contains(cpB) &&
        !cpB.contains(cpA))
        return parAdresse();
    const auto seContredisent = [](const TypeTelephone &T1, const TypeTelephone &T2) {
        // A missing telephone contradicts nothing; it takes two filled, different numbers.
        return EstRenseigne(T1) && EstRenseigne(T2) && !(T1 == T2);
    };
    if (seContredisent(A.TelephoneFixe, B.TelephoneFixe) ||
        seContredisent(A.TelephonePortable, B.TelephonePortable) ||
        seContredisent(A.AutreTelephone, B.AutreTelephone))
        return parAdresse();
    // The address lines have not been compared at this point: two records without postal codes or
    // telephones are similar whatever their lines say.
    return true;
}

bool TXiCoordonnees::CoordonneesEquivalentes(uint32_t A, uint32_t B) const {
    const TypeCoordonnees *a = Get(A);
    const TypeCoordonnees *b = Get(B);
    if (!a || !b || !CoordonneesSimilaires(*a, *b)) return false;
    if (a->NumeroVille != 0 && b->NumeroVille != 0 &&
        !FVilles.VillesEquivalentes(a->NumeroVille, b->NumeroVille))
        return false;
    // A department of 0 matches any other. The rows' own departments are used here, without
    // falling back on the town's.
    if (a->NumeroDepartement == 0 || b->NumeroDepartement == 0) return true;
    return FDepartements.DepartementsEquivalents(a->NumeroDepartement, b->NumeroDepartement);
}

bool TXiCoordonnees::OntMemeAdresse(uint32_t A, uint32_t B) const {
    const TypeCoordonnees *a = Get(A);
    const TypeCoordonnees *b = Get(B);
    if (!a || !b || !CoordonneesSimilaires(*a, *b)) return false;
    if (a->NumeroVille != 0 && b->NumeroVille != 0 &&
        !FVilles.VillesEquivalentes(a->NumeroVille, b->NumeroVille))
        return false;
    // Countries are compared by number, with 0 matching any, and departments play no part, unlike
    // in CoordonneesEquivalentes.
    return a->NumeroPays == 0 || b->NumeroPays == 0 || a->NumeroPays == b->NumeroPays;
}

void TXiCoordonnees::FusionnerCoordonnees(TypeCoordonnees &ADestination,
                                          const TypeCoordonnees &ASource) {
    TypeCoordonnees &d = ADestination;
    const TypeCoordonnees &s = ASource;
    // The distinct lines, the destination's and the source's of each rank in turn. A line
    // the other record's line of that rank holds is left for that one; when the two are
    // the same line, the destination's is kept, so a line both share is never lost.
    QStringList lignes;
    // These arrays point into d, so its lines must stay untouched until the loop has copied what
    // it keeps into the list.
    const auto lignesD = Lignes(d);
    const auto lignesS = Lignes(s);
    for (size_t rang = 0; rang < 4; ++rang) {
        const QString &ligneD = *lignesD[rang];
        const QString &ligneS = *lignesS[rang];
        const QString normaliseeD = Normalisee(ligneD);
        const QString normaliseeS = Normalisee(ligneS);
        // Past the first rank, a destination line contained in the source's gives way to it: "Bat
        // A" facing "Bat A, 2e étage" is dropped and the longer one kept. At rank 0 the
        // destination's line stays in any case.
        if (!ligneD.isEmpty() && !lignes.contains(ligneD) &&
            (rang == 0 || normaliseeD == normaliseeS || !normaliseeS.contains(normaliseeD)))
            lignes << ligneD;
        // Case and outer spaces are ignored here, so "12 rue x" is dropped when the destination
        // holds "12 Rue X".
        if (!ligneS.isEmpty() && !lignes.contains(ligneS) && !normaliseeD.contains(normaliseeS))
            lignes << ligneS;
    }
    // Every line of the destination is in the list, or held by a line of it: the ranks
    // past the list are emptied rather than left repeating a line moved up.
    QString *cibles[] = {&d.Adresse1, &d.Adresse2, &d.Adresse3, &d.Adresse4};
    for (qsizetype i = 0; i < 4; ++i) *cibles[i] = i < lignes.size() ? lignes[i] : QString();
    // Up to eight distinct lines may be collected. With six, Adresse4 ends up as the fourth, fifth
    // and sixth joined by spaces. The two-argument form of arg replaces both markers at once, so a
    // "%1" inside an address is left as text.
    for (qsizetype i = 4; i < lignes.size(); ++i)
        d.Adresse4 = u"%1 %2"_s.arg(d.Adresse4, lignes[i]);

    // Two different codes are both kept, "75012" and "69001" giving "75012 69001"; codes that
    // differ only by outer spaces leave the destination's as it is.
    if (d.CodePostal.isEmpty())
        d.CodePostal = s.CodePostal;
    else if (!s.CodePostal.isEmpty() && d.CodePostal.trimmed() != s.CodePostal.trimmed())
        d.CodePostal = u"%1 %2"_s.arg(d.CodePostal, s.CodePostal);
    // Each number is completed separately, and one already set is never replaced.
    for (uint32_t TypeCoordonnees::*numero :
         {&TypeCoordonnees::NumeroVille, &TypeCoordonnees::NumeroDepartement,
          &TypeCoordonnees::NumeroPays, &TypeCoordonnees::NumeroProvince})
        if (d.*numero == 0) d.*numero = s.*numero;
    d.AdressePrivee = d.AdressePrivee || s.AdressePrivee;

    // This runs before the loop below so that a differing fixed number from the source has first
    // claim on a free AutreTelephone. The source's own AutreTelephone is copied only if that field
    // is still empty afterwards.
    if (!EstRenseigne(d.TelephoneFixe) && EstRenseigne(s.TelephoneFixe))
        d.TelephoneFixe = s.TelephoneFixe;
    else if (EstRenseigne(d.TelephoneFixe) && EstRenseigne(s.TelephoneFixe) &&
             !(d.TelephoneFixe == s.TelephoneFixe) && !EstRenseigne(d.AutreTelephone))
        d.AutreTelephone = s.TelephoneFixe;
    for (TypeTelephone TypeCoordonnees::*telephone :
         {&TypeCoordonnees::TelephonePortable, &TypeCoordonnees::AutreTelephone})
        if (!EstRenseigne(d.*telephone) && EstRenseigne(s.*telephone)) d.*telephone = s.*telephone;

    if (d.Email.isEmpty()) d.Email = s.Email;
    if (d.SiteInternet.isEmpty()) d.SiteInternet = s.SiteInternet;
    // Either record's consent is enough for the merged one.
    d.EmailAutorise = d.EmailAutorise || s.EmailAutorise;
    d.DiscussionVersEmail = d.DiscussionVersEmail || s.DiscussionVersEmail;
}

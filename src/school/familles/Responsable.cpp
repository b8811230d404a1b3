/*
 * Holds the table of responsables with its indexes, lookups, getters and address comparisons. Part
 * of what the getters return is not in the record itself: address, telephones, email and sending
 * permissions are reached through NumeroCoordonnees in the coordinates table, with GetCoordonnees
 * as the common path. Identity lookups share one key builder, ResponsablesDeCleIdentite, which
 * searches on the first fields of an exact or a case-insensitive index. IdPrv and NumeroInsee have
 * a uniqueness that depends on the record, and their lookups follow the same rules as their
 * indexes. Writes go through ExtraireResponsable, which changes a single flag.
 */
#include "school/familles/Responsable.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/socle/Locale.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/personnels/RechercheIndividus.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Without the characters up to the blank at both ends.
QString SansBlancs(const QString &ATexte) {
    // Two bounds close in on the text: " 12 " ends with 1 and 3, giving "12". A text made of
    // blanks brings them together and gives an empty one. A no-break space is above the blank, so
    // it is kept.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= u' ') ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= u' ') --fin;
    return ATexte.mid(debut, fin - debut);
}

// " 123" and "123" are one national number: the key and its lookup compare trimmed texts.
int32_t ComparerNumerosInsee(const void *A, const void *B) {
    // The index passes untyped addresses of the two fields, which must therefore be QString.
    // ComparerTexte hands its result back through r.
    int32_t r = 0;
    ComparerTexte(SansBlancs(*static_cast<const QString *>(A)),
                  SansBlancs(*static_cast<const QString *>(B)), r);
    return r;
}

// The array points into the record it is given, so that record must live as long as the array.
// Callers keep their coordinates in local variables for this; passing a temporary would leave
// dangling pointers.
std::array<const QString *, 5> ChampsAdresse(const TypeCoordonnees &A) {
    return {&A.Adresse1, &A.Adresse2, &A.Adresse3, &A.Adresse4, &A.CodePostal};
}

} // namespace

TXiResponsable_Base::TXiResponsable_Base(TXiAuthentifiant &AAuthentifiants, TXiCivilite &ACivilites,
                                         TXiCoordonnees &ACoordonnees, TXiO365 &AO365,
                                         TXiProfession &AProfessions, TXiSituation &ASituations)
    : TXiClientServeur(u"TXiResponsable"_s), FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites), FCoordonnees(ACoordonnees), FO365(AO365), FProfessions(AProfessions),
      FSituations(ASituations) {
    // Comes before the index on NumeroInsee is created, since its keys are to be ordered by this
    // comparison. ModeIndexNumeroInsee trims in the same way, so key and mode agree on what a
    // blank number is.
    DefinirComparateurChamp(*this, u"NumeroInsee"_s, ComparerNumerosInsee);
    const auto index = [this](const QStringList &AChamps) { return CreerIndex(false, AChamps); };
    // Two responsables may share name, first names and civility as long as their coordinates
    // records differ.
    FIndexIdentite =
        CreerIndex(true, {u"Nom"_s, u"Prenoms"_s, u"NumeroCivilite"_s, u"NumeroCoordonnees"_s});
    // The mode is asked record by record. The lambda also delays the call: ModeIndexIdPrv is
    // implemented in the derived class, which does not exist yet while this constructor runs.
    FIndexIdPrv =
        CreerIndexAvecMode(AdapterModeIndex<TypeResponsable>(
                               [this](const TypeResponsable &A) { return ModeIndexIdPrv(A); }),
                           {u"IdPrv"_s});
    FIndexAuthentifiantENT = index({u"NumeroAuthentifiantENT"_s});
    FIndexIdentSconet = index({u"IdentSconet"_s});
    // Keeps the field order of FIndexIdentite, so that ResponsablesDeCleIdentite can use either
    // index with the same key and field count. It is not unique, because identities that differ by
    // case alone may coexist.
    FIndexIdentiteSansCasse =
        index({u"Nom^"_s, u"Prenoms^"_s, u"NumeroCivilite"_s, u"NumeroCoordonnees"_s});
    FIndexNumeroInsee =
        CreerIndexAvecMode(AdapterModeIndex<TypeResponsable>([this](const TypeResponsable &A) {
                               return ModeIndexNumeroInsee(A);
                           }),
                           {u"NumeroInsee"_s});
    FIndexAuthentifiant = index({u"NumeroAuthentifiant"_s});
    FIndexAuthentifiantCAS = index({u"NumeroAuthentifiantCAS"_s});
    FIndexAuthentifiantImportENT = index({u"NumeroAuthentifiantImportENT"_s});
    FIndexCivilite = index({u"NumeroCivilite"_s});
    FIndexCoordonnees = index({u"NumeroCoordonnees"_s});
    FIndexO365 = index({u"NumeroO365"_s});
    FIndexProfession = index({u"NumeroProfession"_s});
    FIndexSituation = index({u"NumeroSituation"_s});
    // These nine indexes cover the nine fields declared in DeclarerReferencements. A new reference
    // field with its own index belongs in both places.
    for (auto *i : {FIndexAuthentifiantENT, FIndexAuthentifiant, FIndexAuthentifiantCAS,
                    FIndexAuthentifiantImportENT, FIndexCivilite, FIndexCoordonnees, FIndexO365,
                    FIndexProfession, FIndexSituation})
        Referencements().ProposerIndex(*i);
}

void TXiResponsable_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Four separate fields refer to the same table of authentifiants, and the last argument is not
    // the same for the four: keep it field by field when editing.
    DeclarerReferencement({u"NumeroAuthentifiant"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantCAS"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroAuthentifiantENT"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantImportENT"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroCivilite"_s}, &FCivilites, true);
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
    DeclarerReferencement({u"NumeroO365"_s}, &FO365, true);
    DeclarerReferencement({u"NumeroProfession"_s}, &FProfessions, true);
    DeclarerReferencement({u"NumeroSituation"_s}, &FSituations, true);
}

void TXiResponsable::ValeursParDefautDe(TypeResponsable &ARecord) const {
    // Must stay first, as clearing the record afterwards would wipe the defaults set below.
    ViderArticle(&ARecord);
    ARecord.EstExtrait = true;
    ARecord.DestinataireInfosGenerales = true;
    // Puts the new record in the non-unique mode of ModeIndexIdPrv, so several records can wait
    // without a number of their own.
    ARecord.IdPrv = IdPrvAucun;
}

// Records without an IdPrv share the value IdPrvAucun. Under a unique mode the second of them
// would collide with the first.
TypeModeIndexation TXiResponsable::ModeIndexIdPrv(const TypeResponsable &ARecord) const {
    return ARecord.IdPrv == IdPrvAucun ? TypeModeIndexation::modeNonUnique
                                       : TypeModeIndexation::modeUnique;
}

// A blank number is left out of the index altogether, so responsables without one do not collide;
// a filled one must be unique once trimmed.
TypeModeIndexation TXiResponsable::ModeIndexNumeroInsee(const TypeResponsable &ARecord) const {
    return SansBlancs(ARecord.NumeroInsee).isEmpty() ? TypeModeIndexation::modeNonIndexe
                                                     : TypeModeIndexation::modeUnique;
}

uint32_t TXiResponsable::NumeroDeIdPrv(uint32_t AIdPrv) const {
    TypeResponsable cle{};
    cle.IdPrv = AIdPrv;
    // Asks the index's own rule whether the value can name one record. IdPrvAucun cannot, as
    // several records may hold it, so the answer is 0.
    if (ModeIndexIdPrv(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexIdPrv->NumeroDeCle(&cle);
}

uint32_t TXiResponsable::NumeroDeNumeroInsee(const QString &ANumeroInsee) const {
    // Blank numbers are not indexed, so there is nothing to search for. A filled one is passed on
    // untrimmed, because the comparator trims both sides: " 123" finds "123".
    if (SansBlancs(ANumeroInsee).isEmpty()) return 0;
    return NumeroDeChamp(*FIndexNumeroInsee, &TypeResponsable::NumeroInsee, ANumeroInsee);
}

// Returns a list because the index is not unique: several responsables can hold the same
// authentifiant. The three lookups below do the same for the CAS, ENT and ENT import fields, each
// with its own index.
TCardinalDynArray TXiResponsable::ResponsablesDeAuthentifiant(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiant, &TypeResponsable::NumeroAuthentifiant,
                          AAuthentifiant);
}

TCardinalDynArray TXiResponsable::ResponsablesDeAuthentifiantCAS(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantCAS, &TypeResponsable::NumeroAuthentifiantCAS,
                          AAuthentifiant);
}

TCardinalDynArray TXiResponsable::ResponsablesDeAuthentifiantENT(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantENT, &TypeResponsable::NumeroAuthentifiantENT,
                          AAuthentifiant);
}

TCardinalDynArray
TXiResponsable::ResponsablesDeAuthentifiantImportENT(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantImportENT,
                          &TypeResponsable::NumeroAuthentifiantImportENT, AAuthentifiant);
}

TCardinalDynArray TXiResponsable::ResponsablesDeCivilite(uint32_t ACivilite) const {
    return NumerosDeChamp(*FIndexCivilite, &TypeResponsable::NumeroCivilite, ACivilite);
}

// Responsables listed together here share one coordinates record, hence the same address,
// telephones, email and permissions.
TCardinalDynArray TXiResponsable::ResponsablesDeCoordonnees(uint32_t ACoordonnees) const {
    return NumerosDeChamp(*FIndexCoordonnees, &TypeResponsable::NumeroCoordonnees, ACoordonnees);
}

TCardinalDynArray TXiResponsable::ResponsablesDeProfession(uint32_t AProfession) const {
    return NumerosDeChamp(*FIndexProfession, &TypeResponsable::NumeroProfession, AProfession);
}

TCardinalDynArray TXiResponsable::ResponsablesDeSituation(uint32_t ASituation) const {
    return NumerosDeChamp(*FIndexSituation, &TypeResponsable::NumeroSituation, ASituation);
}

// ANombreChamps counts the key's fields from the left: 2 compares name and first names, 3 adds the
// civility, 4 the coordinates. Fields beyond the count are ignored whatever they hold, so a later
// field cannot be searched without those before it.
TCardinalDynArray
TXiResponsable::ResponsablesDeCleIdentite(const QString &ANom, const QString &APrenoms,
                                          uint32_t ACivilite, uint32_t ACoordonnees,
                                          uint32_t ANombreChamps, bool ASansCasseNiAccents) const {
    TypeResponsable cle{};
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    cle.NumeroCivilite = ACivilite;
    cle.NumeroCoordonnees = ACoordonnees;
    const auto &index = ASansCasseNiAccents ? *FIndexIdentiteSansCasse : *FIndexIdentite;
    return index.NumerosDeCle(&cle, static_cast<int32_t>(ANombreChamps));
}

TCardinalDynArray TXiResponsable::ResponsablesDeNomPrenomsCivilite(const QString &ANom,
                                                                   const QString &APrenoms,
                                                                   uint32_t ACivilite,
                                                                   bool ASansCasseNiAccents) const {
    // The 0 for the coordinates is a filler: with a count of 3 it is not compared.
    return ResponsablesDeCleIdentite(ANom, APrenoms, ACivilite, 0, 3, ASansCasseNiAccents);
}

TCardinalDynArray TXiResponsable::ResponsablesDeNomPrenoms(const QString &ANom,
                                                           const QString &APrenoms,
                                                           bool ASansCasseNiAccents) const {
    return ResponsablesDeCleIdentite(ANom, APrenoms, 0, 0, 2, ASansCasseNiAccents);
}

uint32_t TXiResponsable::NumeroResponsableDIdentite(const QString &ANom, const QString &APrenoms,
                                                    const QString &AAdresse1, uint32_t ACivilite,
                                                    bool ASansCasseNiAccents) const {
    // Name, first names and civility narrow the list through the index; the address is then read
    // for each candidate, since it lies in another table. The first match in index order is
    // returned, even if others follow.
    for (const uint32_t n :
         ResponsablesDeNomPrenomsCivilite(ANom, APrenoms, ACivilite, ASansCasseNiAccents)) {
        const QString adresse = GetAdresse1(n);
        int32_t r = 0;
        // Blanks at the ends are trimmed in the insensitive comparison alone. In the exact one,
        // the comma operator runs ComparerTexte first and then tests the r it has filled.
        const bool egales =
            ASansCasseNiAccents
                ? ComparerTexteSansCasseNiAccents(SansBlancs(adresse), SansBlancs(AAdresse1)) == 0
                : (ComparerTexte(adresse, AAdresse1, r), r == 0);
        if (egales) return n;
    }
    return 0;
}

TypeCoordonnees TXiResponsable::GetCoordonnees(uint32_t ANumero) const {
    // Two steps, from responsable to coordinates number to row, with a default row when there is
    // none. The row is returned by value, so code that needs several fields does better to call
    // this once and keep the result, as OntMemeAdresse does.
    return LigneOuParDefaut(FCoordonnees, GetNumeroCoordonnees(ANumero));
}

QString TXiResponsable::GetAdresse1(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).Adresse1;
}
QString TXiResponsable::GetAdresse2(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).Adresse2;
}
QString TXiResponsable::GetAdresse3(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).Adresse3;
}
QString TXiResponsable::GetAdresse4(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).Adresse4;
}
QString TXiResponsable::GetCodePostal(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).CodePostal;
}
QString TXiResponsable::GetEmail(uint32_t ANumero) const { return GetCoordonnees(ANumero).Email; }
uint32_t TXiResponsable::GetNumeroPays(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).NumeroPays;
}
// This permission and the next ones belong to the coordinates, so changing them there changes them
// for the other responsables using the same record.
bool TXiResponsable::GetSMSAutorise(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).SMSAutorise;
}
bool TXiResponsable::GetEmailAutorise(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).EmailAutorise;
}
bool TXiResponsable::GetCourrierPapierAutorise(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).CourrierPapierAutorise;
}
bool TXiResponsable::GetAdressePrivee(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).AdressePrivee;
}
TypeTelephone TXiResponsable::GetTelephoneFixe(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).TelephoneFixe;
}
TypeTelephone TXiResponsable::GetTelephonePortable(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).TelephonePortable;
}
TypeTelephone TXiResponsable::GetAutreTelephone(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).AutreTelephone;
}
QString TXiResponsable::GetStrTelephonePortable(uint32_t ANumero) const {
    return GetTelephonePortable(ANumero).NumeroFormate();
}
QString TXiResponsable::GetStrIndicatifTelephonePortable(uint32_t ANumero) const {
    return GetTelephonePortable(ANumero).IndicatifFormate();
}
bool TXiResponsable::AUnTelephonePortable(uint32_t ANumero) const {
    // Judged on the formatted number, without the dialling code: a code alone does not count as a
    // telephone. Trimming makes a number of mere blanks count as none.
    return !SansBlancs(GetStrTelephonePortable(ANumero)).isEmpty();
}
uint32_t TXiResponsable::GetNumeroCoordonnees(uint32_t ANumero) const {
    // ChampOu is given the pointer from Get as it is, and copes with an unknown number; the other
    // getters on the record's own fields rely on this too.
    return ChampOu(Get(ANumero), &TypeResponsable::NumeroCoordonnees);
}
uint32_t TXiResponsable::GetNumeroVille(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).NumeroVille;
}
QString TXiResponsable::GetLibelleVille(uint32_t ANumero) const {
    // The coordinates table resolves the town's name, as this class holds no table of towns; the
    // country's name below is found the same way.
    return FCoordonnees.LibelleVilleDeCoordonnees(GetNumeroCoordonnees(ANumero));
}
QString TXiResponsable::GetNomPays(uint32_t ANumero) const {
    return FCoordonnees.NomPaysDeCoordonnees(GetNumeroCoordonnees(ANumero));
}

TDateTime TXiResponsable::GetDateNaissance(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeResponsable::DateNaissance);
}
TDateTime TXiResponsable::GetDateImportSiecle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeResponsable::DateImportSiecle);
}
uint32_t TXiResponsable::GetNumeroProfession(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeResponsable::NumeroProfession);
}
uint32_t TXiResponsable::GetNumeroSituation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeResponsable::NumeroSituation);
}
TypeModificationsSiecleResponsable TXiResponsable::GetModificationsSiecle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeResponsable::ModificationsSiecle);
}
bool TXiResponsable::GetInterdictionReponseMessage(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeResponsable::InterdictionReponseMessage);
}
bool TXiResponsable::EstMembreDuCA(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeResponsable::EstMembreDuCA);
}
QString TXiResponsable::GetLibelleProfession(uint32_t ANumero) const {
    return FProfessions.GetLibelleLong(GetNumeroProfession(ANumero));
}
QString TXiResponsable::GetLibelleSituation(uint32_t ANumero) const {
    return FSituations.GetLibelleLong(GetNumeroSituation(ANumero));
}
bool TXiResponsable::EstDestinataireInfosGenerales(uint32_t ANumero) const {
    // ANumero must belong to an existing responsable. Unlike the getters above, this one has no
    // default to fall back on.
    return GetArticleExistant(ANumero)->DestinataireInfosGenerales;
}

TypeListeCardinal TXiResponsable::ResponsablesDeVille(uint32_t AVille) const {
    // The town is not a field of the responsable, so no index here can find it; the lambda reads
    // it through the coordinates.
    return NumerosDeVille(*this, AVille, [this](uint32_t n) { return GetNumeroVille(n); });
}

TypeListeCardinal TXiResponsable::ResponsablesDePays(uint32_t APays) const {
    // The town helper serves for countries as well, since the lambda decides which number is read.
    return NumerosDeVille(*this, APays, [this](uint32_t n) { return GetNumeroPays(n); });
}

TCardinalDynArray TXiResponsable::ResponsablesExtraits() const {
    TCardinalDynArray r;
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->EstExtrait) r.push_back(n);
    // Sorted so that the result does not depend on the order in which TousLesNumeros gives the
    // numbers. The next method keeps that order as it comes.
    std::sort(r.begin(), r.end());
    return r;
}

TCardinalDynArray
TXiResponsable::ResponsablesSelonInterdictionReponseMessage(bool AInterdit) const {
    TCardinalDynArray r;
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->InterdictionReponseMessage == AInterdit) r.push_back(n);
    return r;
}

void TXiResponsable::ResponsablesCreesEtModifiesParImport(TDateTime ADate,
                                                          TCardinalDynArray &ACrees,
                                                          TCardinalDynArray &AModifies) const {
    // Both lists are emptied first, so results from an earlier call do not mix with these.
    ACrees.clear();
    AModifies.clear();
    for (const uint32_t n : TousLesNumeros()) {
        const TypeResponsable *r = Get(n);
        // The date must be exactly that of the import; one that differs by its time of day is
        // passed over.
        if (r->DateImportSiecle != ADate) continue;
        // Creation comes first: a record marked as created and also changed goes to ACrees alone.
        // One with the right date but no mark goes to neither list.
        if (r->ModificationsSiecle.Contient(msrCreation))
            ACrees.push_back(n);
        else if (!r->ModificationsSiecle.EstVide())
            AModifies.push_back(n);
    }
    std::sort(ACrees.begin(), ACrees.end());
    std::sort(AModifies.begin(), AModifies.end());
}

bool TXiResponsable::OntMemeAdresse(uint32_t ANumero1, uint32_t ANumero2) const {
    // Without this test, two unknown numbers would both get default coordinates and pass for
    // people living at the same address.
    if (!Get(ANumero1) || !Get(ANumero2)) return false;
    const TypeCoordonnees a = GetCoordonnees(ANumero1), b = GetCoordonnees(ANumero2);
    const auto champsA = ChampsAdresse(a), champsB = ChampsAdresse(b);
    // Strict on the five texts: no trimming here, and an empty field matches nothing but another
    // empty one.
    for (size_t i = 0; i < champsA.size(); ++i) {
        int32_t r = 0;
        ComparerTexte(*champsA[i], *champsB[i], r);
        if (r != 0) return false;
    }
    return a.NumeroVille == b.NumeroVille && a.NumeroPays == b.NumeroPays;
}

// Not the opposite of OntMemeAdresse, and not symmetric: it asks whether the second address says
// something the first does not. Blank fields of the second are skipped. With "3 rue Haute" first
// and a blank line second, the rest being equal, the answer is false; swap the two and it is true.
bool TXiResponsable::AdresseDifferente(uint32_t ANumero1, uint32_t ANumero2) const {
    const TypeCoordonnees a = GetCoordonnees(ANumero1), b = GetCoordonnees(ANumero2);
    const auto champsA = ChampsAdresse(a), champsB = ChampsAdresse(b);
    for (size_t i = 0; i < champsA.size(); ++i) {
        const QString second = SansBlancs(*champsB[i]);
        if (!second.isEmpty() &&
            ComparerTexteSansCasseNiAccents(SansBlancs(*champsA[i]), second) != 0)
            return true;
    }
    // A town of 0 in the second address says nothing, so 12 against 0 is no difference, while 0
    // against 12 is one. The country is not looked at.
    return b.NumeroVille != 0 && b.NumeroVille != a.NumeroVille;
}

bool TXiResponsable::ExtraireResponsable(uint32_t ANumero, bool AEstExtrait) {
    const TypeResponsable *r = Get(ANumero);
    if (!r) return false;
    // Nothing is written when the flag already has the wanted value. The true returned says that
    // the responsable exists, not that it was changed.
    if (r->EstExtrait == AEstExtrait) return true;
    // The change is made on a copy and handed to Modifier, so the table learns of it instead of
    // having its row altered underneath.
    TypeResponsable change = *r;
    change.EstExtrait = AEstExtrait;
    Modifier(ANumero, change);
    return true;
}

void TXiResponsable::ExtraireResponsables(const TCardinalDynArray &ANumeros, bool AEstExtrait) {
    // The result is dropped, so unknown numbers are passed over and the rest of the list is still
    // handled.
    for (const uint32_t n : ANumeros) ExtraireResponsable(n, AEstExtrait);
}

void TXiResponsable::ExtraireTous(bool AEstExtrait) {
    // The numbers are obtained once, before the first change; those already in the wanted state
    // cost no write.
    ExtraireResponsables(TousLesNumeros(), AEstExtrait);
}

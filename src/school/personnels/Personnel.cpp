/*
 * Keeps the staff table: its constructor sets up the indexes, DeclarerReferencements ties its
 * number fields to other tables, and the queries read both. Searches fill a key record or pass one
 * field value to an index, so the index's field order decides the order of the result. Single-row
 * getters start from Get, which gives null for an absent row, and contact questions go on through
 * CoordonneesDePersonnel. Changes to the extraction end in ModifierExtraction, which writes a
 * modified copy of the row back.
 */
#include "school/personnels/Personnel.h"

#include "core/comparaisons/Comparaisons.h"
#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/personnels/RechercheIndividus.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {

// Two staff members whose names differ only by case are two rows; the layer's text
// comparison would take them for one. The "^" index still ignores case and accents.
int32_t ComparerNomsAvecCasse(const void *A, const void *B) {
    // ComparerChaine delivers its result through r. The casts require both pointers to designate
    // QString values, so this comparer fits text fields only.
    int32_t r = 0;
    ComparerChaine(*static_cast<const QString *>(A), *static_cast<const QString *>(B), r);
    return r;
}

// Without the blanks and control characters at both ends.
QString SansBlancsAuxBords(const QString &ATexte) {
    // For " \tAb c " (7 characters) debut stops at 2 and fin at 6, which gives "Ab c"; the inner
    // blank stays. A text made only of blanks brings debut up to fin and gives an empty string. A
    // no-break space (U+00A0) is above U+0020 and is kept.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= u' ') ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= u' ') --fin;
    return ATexte.mid(debut, fin - debut);
}

} // namespace

TXiPersonnel_Base::TXiPersonnel_Base(TXiAuthentifiant &AAuthentifiants,
                                     TXiAutorisationPersonnel &AAutorisations,
                                     TXiCivilite &ACivilites, TXiCoordonnees &ACoordonnees,
                                     TXiCopieUtilisateur &ACopiesUtilisateurs,
                                     TXiFichierExterne &AFichiersExternes,
                                     TXiFonctionPersonnel &AFonctions, TXiO365 &AO365)
    : TXiClientServeur(u"TXiPersonnel"_s), FAuthentifiants(AAuthentifiants),
      FAutorisations(AAutorisations), FCivilites(ACivilites), FCoordonnees(ACoordonnees),
      FCopiesUtilisateurs(ACopiesUtilisateurs), FFichiersExternes(AFichiersExternes),
      FFonctions(AFonctions), FO365(AO365) {
    // Both name fields need the comparer, and it is registered before the name indexes below are
    // created.
    DefinirComparateurChamp(*this, u"Nom"_s, &ComparerNomsAvecCasse);
    DefinirComparateurChamp(*this, u"Prenom"_s, &ComparerNomsAvecCasse);
    // Unique: two rows may not share both name and first name, though they may differ by case
    // alone.
    FIndexNomPrenom = CreerIndex(true, {u"Nom"_s, u"Prenom"_s});
    // The function comes first so that a search on that single field returns its staff already
    // sorted by name.
    FIndexFonctionNomPrenom = CreerIndex(false, {u"NumeroFonction"_s, u"Nom"_s, u"Prenom"_s});
    // EstExtrait leads, so PersonnelsExtraits and NombrePersonnelsExtraits can match on it alone.
    FIndexExtraitNomPrenom = CreerIndex(false, {u"!EstExtrait"_s, u"Nom"_s, u"Prenom"_s});
    // Serves both sanction lists, each sorted by function and then by name.
    FIndexSanctionFonctionNomPrenom =
        CreerIndex(false, {u"!AutoriseSanction"_s, u"NumeroFonction"_s, u"Nom"_s, u"Prenom"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    // Rows without a photo stay out of this index. Otherwise two staff members with photo number 0
    // would collide in it, while a real photo number may belong to one row only.
    FIndexPhoto = CreerIndexAvecMode(AdapterModeIndex<TypePersonnel>([](const TypePersonnel &A) {
                                         return A.NumeroFichierExternePhoto > 0
                                                    ? TypeModeIndexation::modeUnique
                                                    : TypeModeIndexation::modeNonIndexe;
                                     }),
                                     {u"NumeroFichierExternePhoto"_s});
    // Not unique, because names that differ only by case or accents are legitimate separate rows
    // and share one key here.
    FIndexNomPrenomSansCasse = CreerIndex(false, {u"Nom^"_s, u"Prenom^"_s});
    FIndexAuthentifiant = CreerIndex(false, {u"NumeroAuthentifiant"_s});
    FIndexAuthentifiantCAS = CreerIndex(false, {u"NumeroAuthentifiantCAS"_s});
    FIndexAuthentifiantENT = CreerIndex(false, {u"NumeroAuthentifiantENT"_s});
    FIndexAuthentifiantImportENT = CreerIndex(false, {u"NumeroAuthentifiantImportENT"_s});
    FIndexAutorisation = CreerIndex(false, {u"NumeroAutorisation"_s});
    FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"_s});
    FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"_s});
    FIndexCopieUtilisateur = CreerIndex(false, {u"NumeroCopieUtilisateur"_s});
    FIndexO365 = CreerIndex(false, {u"NumeroO365"_s});
    // Each of these indexes begins with a field declared as a reference in DeclarerReferencements;
    // FIndexFonctionNomPrenom qualifies through its first field.
    for (auto *index : {FIndexFonctionNomPrenom, FIndexAuthentifiant, FIndexAuthentifiantCAS,
                        FIndexAuthentifiantENT, FIndexAuthentifiantImportENT, FIndexAutorisation,
                        FIndexCivilite, FIndexCoordonnees, FIndexCopieUtilisateur, FIndexO365})
        Referencements().ProposerIndex(*index);
}

void TXiPersonnel_Base::DeclarerReferencements() {
    // The base class's own declarations come first; the ones below add to them.
    TXiClientServeur::DeclarerReferencements();
    // The authentication table is referenced by four distinct fields, and each needs its own
    // declaration.
    DeclarerReferencement({u"NumeroAuthentifiant"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantCAS"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroAuthentifiantENT"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantImportENT"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroAutorisation"_s}, &FAutorisations, true);
    DeclarerReferencement({u"NumeroCivilite"_s}, &FCivilites, true);
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
    DeclarerReferencement({u"NumeroCopieUtilisateur"_s}, &FCopiesUtilisateurs, true);
    DeclarerReferencement({u"NumeroFichierExternePhoto"_s}, &FFichiersExternes, true);
    DeclarerReferencement({u"NumeroFonction"_s}, &FFonctions, true);
    DeclarerReferencement({u"NumeroO365"_s}, &FO365, true);
}

void TXiPersonnel::ValeursParDefautDe(TypePersonnel &ARecord) const {
    // Must come first: it clears the record, so a value assigned before it would be lost.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCPe_Utilisateur;
    // Asked of the profile table at each call, so a new row gets the profile that is the default
    // at that moment.
    ARecord.NumeroAutorisation = FAutorisations.NumeroProfilParDefaut();
    ARecord.DestinataireInfosGenerales = true;
    ARecord.EtatLienUtilisateur = ELU_NonDetermine;
    // Only the guardian entry is in the set, so for a new row CommunicationResponsableAutorisee is
    // true and CommunicationEleveAutorisee false.
    ARecord.CommunicationAutorisation = {CC_Responsable};
    ARecord.AccesModeDirIzirorar = true;
}

uint32_t TXiPersonnel::NumeroDeNomPrenom(const QString &ANom, const QString &APrenom) const {
    // False asks for the exact match, where case counts.
    return TrouverPersonnel(ANom, APrenom, false);
}

uint32_t TXiPersonnel::TrouverPersonnel(const QString &ANom, const QString &APrenom,
                                        bool AIgnorerCasse) const {
    // The two name indexes look at Nom and Prenom only, so the other key fields can stay zero. The
    // names are used as given, without the trimming that PersonnelsDeNom applies.
    TypePersonnel cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return TUtilRechercheArticle<TypePersonnel>::TrouverNumeroDIndex(
        cle, *FIndexNomPrenom, *FIndexNomPrenomSansCasse, AIgnorerCasse);
}

TCardinalDynArray TXiPersonnel::PersonnelsDeNom(const QString &ANom) const {
    // The final 1 limits the match to the first index field, Nom, whatever the first name;
    // namesakes come out in first-name order.
    return NumerosDeChamp(*FIndexNomPrenom, &TypePersonnel::Nom, SansBlancsAuxBords(ANom), 1);
}

TCardinalDynArray TXiPersonnel::PersonnelsDeNomPrenom(const QString &ANom,
                                                      const QString &APrenom) const {
    TypePersonnel cle{};
    cle.Nom = SansBlancsAuxBords(ANom);
    cle.Prenom = SansBlancsAuxBords(APrenom);
    // Both fields of a unique index are matched, so the array holds at most one number.
    return FIndexNomPrenom->NumerosDeCle(&cle);
}

TypeListeCardinal
TXiPersonnel::PersonnelsDeNomPrenomSansCaracteres(const QString &ANom, const QString &APrenom,
                                                  const QString &ACaracteres) const {
    return NumerosDeNomEtPrenomSansCaracteres(*this, ANom, APrenom, ACaracteres);
}

TCardinalDynArray TXiPersonnel::ListePersonnelsParNom() const { return FIndexNomPrenom->Numeros(); }

uint32_t TXiPersonnel::NumeroDePhoto(uint32_t AFichierExterne) const {
    // 0 means no photo and such rows are not in FIndexPhoto, so there is nothing to look up.
    if (AFichierExterne == 0) return 0;
    return NumeroDeChamp(*FIndexPhoto, &TypePersonnel::NumeroFichierExternePhoto, AFichierExterne);
}

TCardinalDynArray TXiPersonnel::PersonnelsAvecNumeroAuthentifiant(uint32_t AAuthentifiant) const {
    // The index is not unique, so several staff members can share a number and the result is an
    // array; the same holds for the similar searches below.
    return NumerosDeChamp(*FIndexAuthentifiant, &TypePersonnel::NumeroAuthentifiant,
                          AAuthentifiant);
}

TCardinalDynArray
TXiPersonnel::PersonnelsAvecNumeroAuthentifiantCAS(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantCAS, &TypePersonnel::NumeroAuthentifiantCAS,
                          AAuthentifiant);
}

TCardinalDynArray
TXiPersonnel::PersonnelsAvecNumeroAuthentifiantENT(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantENT, &TypePersonnel::NumeroAuthentifiantENT,
                          AAuthentifiant);
}

TCardinalDynArray
TXiPersonnel::PersonnelsAvecNumeroAuthentifiantImportENT(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantImportENT,
                          &TypePersonnel::NumeroAuthentifiantImportENT, AAuthentifiant);
}

TCardinalDynArray TXiPersonnel::PersonnelsAvecNumeroAutorisation(uint32_t AAutorisation) const {
    return NumerosDeChamp(*FIndexAutorisation, &TypePersonnel::NumeroAutorisation, AAutorisation);
}

TCardinalDynArray TXiPersonnel::PersonnelsAvecNumeroCivilite(uint32_t ACivilite) const {
    return NumerosDeChamp(*FIndexCivilite, &TypePersonnel::NumeroCivilite, ACivilite);
}

TCardinalDynArray TXiPersonnel::PersonnelsAvecNumeroCoordonnees(uint32_t ACoordonnees) const {
    return NumerosDeChamp(*FIndexCoordonnees, &TypePersonnel::NumeroCoordonnees, ACoordonnees);
}

TCardinalDynArray TXiPersonnel::PersonnelsAvecNumeroCopieUtilisateur(uint32_t ACopie) const {
    return NumerosDeChamp(*FIndexCopieUtilisateur, &TypePersonnel::NumeroCopieUtilisateur, ACopie);
}

TCardinalDynArray TXiPersonnel::PersonnelsAvecNumeroFonction(uint32_t AFonction) const {
    // Matches NumeroFonction alone, the first of three index fields, which leaves the staff sorted
    // by name.
    return NumerosDeChamp(*FIndexFonctionNomPrenom, &TypePersonnel::NumeroFonction, AFonction, 1);
}

uint32_t TXiPersonnel::NumeroDeCopieUtilisateur(uint32_t ACopie) const {
    const TCardinalDynArray lies = PersonnelsAvecNumeroCopieUtilisateur(ACopie);
    // The index allows several staff members on one user copy. A number is returned only when the
    // link is unambiguous: one row gives its number, none or two give 0.
    return lies.size() == 1 ? lies.first() : 0;
}

TCardinalDynArray TXiPersonnel::PersonnelsDeGenreFonction(TypeGenreFonctionPersonnel AGenre) const {
    const TCardinalDynArray liste = FFonctions.FonctionsDeGenre(AGenre);
    // The span only views the memory of liste, which must therefore still exist while the set is
    // built from it.
    const TypeEnsembleCardinal fonctions(
        std::span<const uint32_t>(liste.constData(), liste.size()));
    TCardinalDynArray r;
    // Walking the name index, rather than searching function by function, keeps one name order
    // across all the functions of the genre. The numbers come from the table's own index, so Get
    // is dereferenced without a test.
    for (const uint32_t n : FIndexNomPrenom->Numeros())
        if (fonctions.Contains(Get(n)->NumeroFonction)) r.append(n);
    return r;
}

TCardinalDynArray TXiPersonnel::PersonnelsAutorisesSanction() const {
    // The match stops after AutoriseSanction, so the result runs by function number, then by name
    // and first name.
    return NumerosDeChamp(*FIndexSanctionFonctionNomPrenom, &TypePersonnel::AutoriseSanction, true,
                          1);
}

TCardinalDynArray TXiPersonnel::PersonnelsNonAutorisesSanction() const {
    return NumerosDeChamp(*FIndexSanctionFonctionNomPrenom, &TypePersonnel::AutoriseSanction, false,
                          1);
}

TypeEnsembleCardinal TXiPersonnel::EnsembleContactsVS() const {
    TypeEnsembleCardinal r;
    // No index covers EstContactVS, so the whole table is read at each call.
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->EstContactVS) r.Add(n);
    return r;
}

uint32_t TXiPersonnel::NumeroAutorisationDePersonnel(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::NumeroAutorisation);
}

uint32_t TXiPersonnel::NumeroFonctionDePersonnel(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::NumeroFonction);
}

uint32_t TXiPersonnel::NumeroFichierExternePhoto(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::NumeroFichierExternePhoto);
}

uint32_t TXiPersonnel::NumeroCopieUtilisateurDePersonnel(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::NumeroCopieUtilisateur);
}

bool TXiPersonnel::AUneCopieUtilisateur(uint32_t ANumero) const {
    // 0 in NumeroCopieUtilisateur stands for no user copy.
    return NumeroCopieUtilisateurDePersonnel(ANumero) != 0;
}

bool TXiPersonnel::AutoriseSanction(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::AutoriseSanction);
}

bool TXiPersonnel::PresidentConseil(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::PresidentConseil);
}

bool TXiPersonnel::EstMembreDuCA(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::EstMembreDuCA);
}

bool TXiPersonnel::DestinataireInfosGenerales(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::DestinataireInfosGenerales);
}

bool TXiPersonnel::AccesModeDirIzirorar(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::AccesModeDirIzirorar);
}

bool TXiPersonnel::EstContactVS(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePersonnel::EstContactVS);
}

bool TXiPersonnel::DestinataireInfosParent(uint32_t ANumero) const {
    const TypePersonnel *p = Get(ANumero);
    // The personal flag is not enough: the member's function must accept parent information too. A
    // member with the flag set but a function that refuses it gives false, as does an absent row.
    return p && p->DestinataireInfosParent && FFonctions.AccepteInfosParent(p->NumeroFonction);
}

bool TXiPersonnel::CommunicationResponsableAutorisee(uint32_t ANumero) const {
    const TypePersonnel *p = Get(ANumero);
    // An absent row counts as not authorised.
    return p && p->CommunicationAutorisation.Contient(CC_Responsable);
}

bool TXiPersonnel::CommunicationEleveAutorisee(uint32_t ANumero) const {
    const TypePersonnel *p = Get(ANumero);
    return p && p->CommunicationAutorisation.Contient(CC_Eleve);
}

TypeCoordonnees TXiPersonnel::CoordonneesDePersonnel(uint32_t ANumero) const {
    // A missing staff member or contact row leads to the contact table's default record, so the
    // getters below can read a field of the result without testing for null.
    return LigneOuParDefaut(FCoordonnees, ChampOu(Get(ANumero), &TypePersonnel::NumeroCoordonnees));
}

uint32_t TXiPersonnel::NumeroVilleDePersonnel(uint32_t ANumero) const {
    // The contact record is returned by value, so reading several of its fields costs less with
    // one call to CoordonneesDePersonnel than with one getter per field.
    return CoordonneesDePersonnel(ANumero).NumeroVille;
}

bool TXiPersonnel::SMSAutorise(uint32_t ANumero) const {
    return CoordonneesDePersonnel(ANumero).SMSAutorise;
}

bool TXiPersonnel::EmailAutorise(uint32_t ANumero) const {
    return CoordonneesDePersonnel(ANumero).EmailAutorise;
}

bool TXiPersonnel::CourrierPapierAutorise(uint32_t ANumero) const {
    return CoordonneesDePersonnel(ANumero).CourrierPapierAutorise;
}

QString TXiPersonnel::EmailDePersonnel(uint32_t ANumero) const {
    return CoordonneesDePersonnel(ANumero).Email;
}

bool TXiPersonnel::EstDestinataireEmailInfosGenerales(uint32_t ANumero) const {
    // Both are needed: the contact row must allow e-mail and the staff row must ask for general
    // information.
    return EmailAutorise(ANumero) && DestinataireInfosGenerales(ANumero);
}

bool TXiPersonnel::EstDestinataireEmailInfosParent(uint32_t ANumero) const {
    // Goes through DestinataireInfosParent rather than the raw flag, so the condition on the
    // function applies here as well.
    return EmailAutorise(ANumero) && DestinataireInfosParent(ANumero);
}

TypeListeCardinal TXiPersonnel::PersonnelsDeVille(uint32_t AVille) const {
    // The town is not a field of the staff row, so the helper receives a function that finds it
    // through the contact details.
    return NumerosDeVille(*this, AVille, [this](uint32_t n) { return NumeroVilleDePersonnel(n); });
}

int32_t TXiPersonnel::NombrePersonnelsDeVille(uint32_t AVille) const {
    // Builds the full list just to count it, so a caller that also needs the numbers should take
    // the list once.
    return PersonnelsDeVille(AVille).Count();
}

TCardinalDynArray TXiPersonnel::PersonnelsExtraits() const {
    return NumerosDeChamp(*FIndexExtraitNomPrenom, &TypePersonnel::EstExtrait, true, 1);
}

int32_t TXiPersonnel::NombrePersonnelsExtraits() const {
    // Only EstExtrait matters in this key: the 1 keeps the count on the first index field, so the
    // empty names do not restrict it.
    TypePersonnel cle{};
    cle.EstExtrait = true;
    return FIndexExtraitNomPrenom->NombreDeCle(&cle, 1);
}

bool TXiPersonnel::ModifierExtractionTous(bool AExtrait) {
    bool change = false;
    // The call stands before "|| change" on purpose: in the other order, the first success would
    // short-circuit the rest and leave the later rows unchanged. Rows already in the wanted state
    // are skipped, so the result is true only if some row had to change.
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->EstExtrait != AExtrait) change = ModifierExtraction(n, AExtrait) || change;
    return change;
}

bool TXiPersonnel::ModifierExtraction(uint32_t ANumero, bool AExtrait) {
    const TypePersonnel *p = Get(ANumero);
    if (!p) return false;
    // The stored row is reached through a const pointer, so the flag is changed in a copy that
    // goes through Modifier.
    TypePersonnel r = *p;
    r.EstExtrait = AExtrait;
    Modifier(ANumero, &r);
    // True means that the row exists and was submitted, even when its flag already had this value.
    return true;
}

void TXiPersonnel::DefinirExtraction(const TCardinalDynArray &ANumeros, bool AExclusif) {
    // As a set, the list loses its duplicates and can be tested for each row of the table.
    const TypeEnsembleCardinal membres(
        std::span<const uint32_t>(ANumeros.constData(), ANumeros.size()));
    // In exclusive mode the whole table is walked, so that rows outside the list are reached too:
    // with rows 1, 2 and 3 and the list {2}, row 2 enters the extraction while 1 and 3 leave it.
    for (const uint32_t n : AExclusif ? TousLesNumeros() : TCardinalDynArray(membres.GetItems())) {
        const TypePersonnel *p = Get(n);
        // The caller's list may hold numbers that name no row; they are passed over.
        if (!p) continue;
        const bool extrait = AExclusif && membres.Contains(n);
        // Rows whose flag is already right are not written again.
        if (p->EstExtrait != extrait) ModifierExtraction(n, extrait);
    }
}

/*
 * Builds the teachers table on top of a generic row store: its indexes, its links to the tables it
 * refers to, and the queries and extraction writes that rest on them. The constructor creates the
 * indexes, and the query methods then fill a key record or a single field and read numbers back
 * through one of them. Details held in other tables are reached by taking a Numero field from the
 * teacher row and looking that row up. Two cells hold the numbers of the placeholder rows; until
 * their setters have been called they are 0, and a placeholder row then counts as a real teacher.
 */
#include "school/professeurs/Professeur.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/etablissement/FichierExterne.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/Grade.h"
#include "school/lieux/Ville.h"
#include "school/parametres/ParametresRessources.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/ModaliteService.h"
#include "school/personnels/NatureSupport.h"
#include "school/personnels/Statut.h"
#include "school/tables/O365.h"
#include "school/tables/TableEcole.h"

#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

// NomProfesseurNonDesigne loads this text under the two names joined by an underscore, so renaming
// either one here means changing the name there.
TAV_RESSOURCE(TableVuz_Professeur, RS_NomProfNonDesigne, "- Non encore désigné -")

namespace {
// Comes from the same macro list as the enum TypeCleReference, so entry k is the field name of key
// k: NumeroAuthentifiantCAS is entry 1 and CleNumeroAuthentifiantCAS is 1. Writing either of them
// by hand would risk an index being built on one field and queried for another.
const QString ChampsReferences[] = {
#define TAV_CHAMP_CLE(C) QStringLiteral(#C),
    TAV_CLES_REFERENCES_PROFESSEUR(TAV_CHAMP_CLE)
#undef TAV_CHAMP_CLE
};

// Many teachers may have no photo, so rows holding 0 stay out of the index; under the unique mode
// they would collide with each other.
TypeModeIndexation ModeIndexPhoto(const TypeProfesseur &ARecord) {
    return ARecord.NumeroFichierExternePhoto != 0 ? TypeModeIndexation::modeUnique
                                                  : TypeModeIndexation::modeNonIndexe;
}

// Same rule as for the photo, except that "none" is any text EstGuidVieEtabVide calls empty, not
// just the zero-length one.
TypeModeIndexation ModeIndexGuidVieEtab(const TypeProfesseur &ARecord) {
    return TXiProfesseur_Base::EstGuidVieEtabVide(ARecord.GuidVieEtab)
               ? TypeModeIndexation::modeNonIndexe
               : TypeModeIndexation::modeUnique;
}

// The span owns nothing: it views the array's buffer while the set is being built and must not be
// kept beyond that.
TypeEnsembleCardinal EnsembleDe(const TCardinalDynArray &ANumeros) {
    return TypeEnsembleCardinal{std::span<const uint32_t>(ANumeros.constData(), ANumeros.size())};
}
} // namespace

// The other tables are kept as plain references, so they must outlive this one.
TXiProfesseur_Base::TXiProfesseur_Base(
    const TPtr<TParametresRessources> &ARessources, TXiAuthentifiant &AAuthentifiants,
    TXiAutorisationProfesseur &AAutorisations, TXiCivilite &ACivilites,
    TXiContraintesProfesseur &AContraintes, TXiCoordonnees &ACoordonnees,
    TXiDiscipline &ADisciplines, TXiFichierExterne &AFichiersExternes, TXiFonctionProf &AFonctions,
    TXiGrade &AGrades, TXiInspecteurPedagogique &AInspecteurs, TXiMatiere &AMatieres,
    TXiModaliteAffectation &AModalitesAffectation, TXiModaliteService &AModalitesService,
    TXiNatureSupport &ANaturesSupport, TXiO365 &AComptesO365, TXiSalle &ASalles,
    TXiStatut &AStatuts, TXiVille &AVilles)
    : TXiClientServeur(u"TXiProfesseur"_s), FRessources(ARessources),
      FAuthentifiants(AAuthentifiants), FAutorisations(AAutorisations), FCivilites(ACivilites),
      FContraintes(AContraintes), FCoordonnees(ACoordonnees), FDisciplines(ADisciplines),
      FFichiersExternes(AFichiersExternes), FFonctions(AFonctions), FGrades(AGrades),
      FInspecteurs(AInspecteurs), FMatieres(AMatieres),
      FModalitesAffectation(AModalitesAffectation), FModalitesService(AModalitesService),
      FNaturesSupport(ANaturesSupport), FComptesO365(AComptesO365), FSalles(ASalles),
      FStatuts(AStatuts), FVilles(AVilles) {
    // The leading true makes the pair unique; the indexes created below with false accept equal
    // keys.
    FIndexNomPrenom = CreerIndex(true, {u"Nom"_s, u"Prenom"_s});
    // The ! reverses the order of the flag. False sorts before true, so without it the extracted
    // teachers would come last.
    FIndexExtraitNomPrenom = CreerIndex(false, {u"!EstExtrait"_s, u"Nom"_s, u"Prenom"_s});
    FIndexNom = CreerIndex(false, {u"Nom"_s});
    FIndexInsee = CreerIndex(false, {u"NumeroInsee"_s});
    FIndexPhoto = CreerIndexAvecMode(AdapterModeIndex<TypeProfesseur>(&ModeIndexPhoto),
                                     {u"NumeroFichierExternePhoto"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    // Read by TrouverNumero for approximate searches. It cannot be unique, because two names the
    // exact index tells apart, such as Dupont and DUPONT, may be equal here.
    FIndexNomPrenomSansCasse = CreerIndex(false, {u"Nom^"_s, u"Prenom^"_s});
    // The flag comes first so that ProfesseursSelonConsultationCDT can search on it alone; the two
    // dates then order the rows within each value.
    FIndexConsultationCDT =
        CreerIndex(false, {u"ConsultationCDTAutorisee"_s, u"DateDebutConsultationCDT"_s,
                           u"DateFinConsultationCDT"_s});
    FIndexRemplacant = CreerIndex(false, {u"RemplacantPotentiel"_s});
    FIndexGuidVieEtab = CreerIndexAvecMode(AdapterModeIndex<TypeProfesseur>(&ModeIndexGuidVieEtab),
                                           {u"GuidVieEtab"_s});
    // One index per key of the list, each also offered to Referencements() so that finding the
    // teachers who refer to a given row need not scan the table. The photo field is not in the
    // list, as it has its own conditional index above.
    for (size_t k = 0; k < FIndexReferences.size(); ++k) {
        FIndexReferences[k] = CreerIndex(false, {ChampsReferences[k]});
        Referencements().ProposerIndex(*FIndexReferences[k]);
    }
}

// The last argument tells whether the field may stay at 0: it is false for exactly the fields
// TypeProfesseur marks as required, and true for the others. Keep the two in step when a reference
// is added or becomes required.
void TXiProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAuthentifiant"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantENT"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantVelmar"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantCAS"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroAuthentifiantIManuel"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroAuthentifiantImportENT"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroAutorisation"_s}, &FAutorisations, false);
    DeclarerReferencement({u"NumeroCivilite"_s}, &FCivilites, true);
    DeclarerReferencement({u"NumeroContraintes"_s}, &FContraintes, false);
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
    DeclarerReferencement({u"NumeroDisciplineRecrut"_s}, &FDisciplines, true);
    DeclarerReferencement({u"NumeroFichierExternePhoto"_s}, &FFichiersExternes, true);
    DeclarerReferencement({u"NumeroFonctionProf"_s}, &FFonctions, true);
    DeclarerReferencement({u"NumeroGrade"_s}, &FGrades, true);
    DeclarerReferencement({u"NumeroInspecteur"_s}, &FInspecteurs, true);
    // Required even though a teacher may have no preferred subject: that case is held as the
    // number of the empty subject's row, which ValeursParDefautDe fills in.
    DeclarerReferencement({u"NumeroMatierePref"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroModaliteAffectation"_s}, &FModalitesAffectation, true);
    DeclarerReferencement({u"NumeroModaliteService"_s}, &FModalitesService, true);
    DeclarerReferencement({u"NumeroNatureSupport"_s}, &FNaturesSupport, true);
    DeclarerReferencement({u"NumeroO365"_s}, &FComptesO365, true);
    DeclarerReferencement({u"NumeroSallePreferentielle"_s}, &FSalles, true);
    DeclarerReferencement({u"NumeroStatut"_s}, &FStatuts, false);
    DeclarerReferencement({u"NumeroVilleNaissance"_s}, &FVilles, true);
}

bool TXiProfesseur_Base::EstGuidVieEtabVide(const QString &AGuid) {
    // An empty text gives true, since all_of holds on an empty range. One character above 0x20 is
    // enough to give false, so a tab and two spaces are blank while " a" is not; a no-break space,
    // 0xA0, also counts as content.
    return std::all_of(AGuid.cbegin(), AGuid.cend(), [](QChar c) { return c.unicode() <= 0x20; });
}

QString TXiProfesseur::NomProfesseurNonDesigne() {
    return ChargerChaineRessourceTraduite(TableVuz_Professeur_RS_NomProfNonDesigne);
}

void TXiProfesseur::ValeursParDefautDe(TypeProfesseur &ARecord) const {
    // Has to come first, as it would wipe the values set below. Whatever is not assigned
    // afterwards keeps its cleared value.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCPr_Utilisateur;
    // With 1, EstProfesseurMultiple answers false, since it asks for more than one occurrence.
    ARecord.NombreDOccurences = 1;
    ARecord.QuotiteService.Valeur = FRessources->GetValeurQuotiteProfesseurParDefaut();
    // Durations count days, so one hour is 1.0 / 24, about 0.0417. The decimal point matters: 1 /
    // 24 in integers would give 0.
    ARecord.MaxHeuresServices.Valeur = 1.0 / 24;
    ARecord.NumeroStatut = FStatuts.NumeroStatutDefinitif();
    ARecord.NumeroMatierePref = FMatieres.NumeroMatiereVide();
    ARecord.NumeroAutorisation = FAutorisations.NumeroProfilParDefaut();
    // Sets a single channel, so a new teacher passes CommunicationResponsableAutorisee but not
    // CommunicationEleveAutorisee.
    ARecord.CommunicationAutorisation = TypeCanauxCommunication{CC_Responsable};
}

// The base class's own refusals still apply; this only adds the two placeholders. SetEstExtrait
// does not call this method and relies on EstProfesseurReel instead.
bool TXiProfesseur::EstModifiable(uint32_t ANumero) const {
    return TXiProfesseur_Base::EstModifiable(ANumero) && ANumero != FProfesseurVide &&
           ANumero != FProfesseurNonDesigne;
}

bool TXiProfesseur::EstSupprimable(uint32_t ANumero) const {
    return TXiProfesseur_Base::EstSupprimable(ANumero) && ANumero != FProfesseurVide &&
           ANumero != FProfesseurNonDesigne;
}

// The placeholders are rows of the table too, so existence alone would let them through.
bool TXiProfesseur::EstProfesseurReel(uint32_t ANumero) const {
    return ANumero != FProfesseurVide && ANumero != FProfesseurNonDesigne && Existe(ANumero);
}

// Gives 0, 1 or 2: a cell at 0 means that placeholder is not there and must not be subtracted from
// the row count.
int32_t TXiProfesseur::NombreProfesseursReserves() const {
    return (FProfesseurVide != 0 ? 1 : 0) + (FProfesseurNonDesigne != 0 ? 1 : 0);
}

// With 42 rows and both placeholders present, the result is 42 - 2 = 40. It agrees with the lists
// below only while the cells name rows that exist.
int32_t TXiProfesseur::NombreProfesseursReels() const {
    return NombreArticles() - NombreProfesseursReserves();
}

// Takes every number of the name index, then removes the placeholders. Callers who need name order
// should use ListeProfesseursReels, which walks the same index and keeps its order.
TypeEnsembleCardinal TXiProfesseur::EnsembleNumerosProfesseursReels() const {
    TypeEnsembleCardinal r = EnsembleDe(FIndexNomPrenom->Numeros());
    r.Remove(FProfesseurVide.Valeur());
    r.Remove(FProfesseurNonDesigne.Valeur());
    return r;
}

TypeListeCardinal TXiProfesseur::ListeProfesseursReels() const {
    TypeListeCardinal r;
    for (const uint32_t n : FIndexNomPrenom->Numeros())
        if (n != FProfesseurVide && n != FProfesseurNonDesigne) r.Add(n);
    return r;
}

// Only the two fields the index compares are filled; the braces zero the rest of the key. The
// texts are used as given, so an outer space counts, unlike in NumerosDeNomEtPrenom.
uint32_t TXiProfesseur::NumeroDeNomEtPrenom(const QString &ANom, const QString &APrenom) const {
    TypeProfesseur cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return FIndexNomPrenom->NumeroDeCle(&cle);
}

uint32_t TXiProfesseur::TrouverNumero(const QString &ANom, const QString &APrenom,
                                      bool AApproche) const {
    TypeProfesseur cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    // One key serves both indexes because they are built on the same two fields and differ only in
    // how they compare them.
    return TUtilRechercheArticle<TypeProfesseur>::TrouverNumeroDIndex(
        cle, *FIndexNomPrenom, *FIndexNomPrenomSansCasse, AApproche);
}

TypeListeCardinal TXiProfesseur::NumerosDeNomEtPrenom(const QString &ANom,
                                                      const QString &APrenom) const {
    TypeProfesseur cle{};
    // Only the searched texts are trimmed: " Martin " is looked up as "Martin", while the stored
    // names are left as they are.
    cle.Nom = ANom.trimmed();
    cle.Prenom = APrenom.trimmed();
    TypeListeCardinal r;
    for (const uint32_t n : FIndexNomPrenom->NumerosDeCle(&cle)) r.Add(n);
    return r;
}

TypeListeCardinal
TXiProfesseur::NumerosDeNomEtPrenomSansCaracteres(const QString &ANom, const QString &APrenom,
                                                  const QString &ACaracteres) const {
    // The leading :: is needed: inside the class the bare name finds this method, which takes
    // three arguments, and hides the free function that takes the table as well.
    return ::NumerosDeNomEtPrenomSansCaracteres(*this, ANom, APrenom, ACaracteres);
}

uint32_t TXiProfesseur::NumeroDeFichierExternePhoto(uint32_t APhoto) const {
    // 0 stands for no photo and such rows are not in the index, so there is no single teacher to
    // return.
    if (APhoto == 0) return 0;
    return NumeroDeChamp(*FIndexPhoto, &TypeProfesseur::NumeroFichierExternePhoto, APhoto);
}

uint32_t TXiProfesseur::NumeroDeOrigineCreation(TypeOrigineCreationProfesseur AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

// Builds the method name, the enum key and the field pointer from one word: NumeroGrade gives
// ProfesseursAvecNumeroGrade, which reads index CleNumeroGrade on field NumeroGrade. A new query
// therefore needs the field in the header's key list, a declaration there and a line below.
#define TAV_PROFESSEURS_AVEC(C)                                                                    \
    TCardinalDynArray TXiProfesseur::ProfesseursAvec##C(uint32_t ANumero) const {                  \
        return NumerosDeChamp(*FIndexReferences[Cle##C], &TypeProfesseur::C, ANumero);             \
    }
// No query by Office 365 account is asked.
TAV_PROFESSEURS_AVEC(NumeroAuthentifiant)
TAV_PROFESSEURS_AVEC(NumeroAuthentifiantCAS)
TAV_PROFESSEURS_AVEC(NumeroAuthentifiantENT)
TAV_PROFESSEURS_AVEC(NumeroAuthentifiantIManuel)
TAV_PROFESSEURS_AVEC(NumeroAuthentifiantImportENT)
TAV_PROFESSEURS_AVEC(NumeroAuthentifiantVelmar)
TAV_PROFESSEURS_AVEC(NumeroAutorisation)
TAV_PROFESSEURS_AVEC(NumeroCivilite)
TAV_PROFESSEURS_AVEC(NumeroContraintes)
TAV_PROFESSEURS_AVEC(NumeroCoordonnees)
TAV_PROFESSEURS_AVEC(NumeroDisciplineRecrut)
TAV_PROFESSEURS_AVEC(NumeroFonctionProf)
TAV_PROFESSEURS_AVEC(NumeroGrade)
TAV_PROFESSEURS_AVEC(NumeroInspecteur)
TAV_PROFESSEURS_AVEC(NumeroMatierePref)
TAV_PROFESSEURS_AVEC(NumeroModaliteAffectation)
TAV_PROFESSEURS_AVEC(NumeroModaliteService)
TAV_PROFESSEURS_AVEC(NumeroNatureSupport)
TAV_PROFESSEURS_AVEC(NumeroSallePreferentielle)
TAV_PROFESSEURS_AVEC(NumeroStatut)
TAV_PROFESSEURS_AVEC(NumeroVilleNaissance)
#undef TAV_PROFESSEURS_AVEC

TCardinalDynArray TXiProfesseur::ProfesseursSelonConsultationCDT(bool AValeur) const {
    // The final 1 limits the comparison to the first of the index's three fields. With the full
    // key, the dates would have to match as well. The result comes out by start date, then end
    // date.
    return NumerosDeChamp(*FIndexConsultationCDT, &TypeProfesseur::ConsultationCDTAutorisee,
                          AValeur, 1);
}

TCardinalDynArray TXiProfesseur::ProfesseursSelonRemplacantPotentiel(bool AValeur) const {
    return NumerosDeChamp(*FIndexRemplacant, &TypeProfesseur::RemplacantPotentiel, AValeur);
}

// Get gives a null pointer for an absent teacher, and ChampOu turns that into the field's neutral
// value, here false. The short accessors below work the same way, so they cannot tell an absent
// teacher from one holding that value.
bool TXiProfesseur::EstExtrait(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::EstExtrait);
}

bool TXiProfesseur::EstMembreDuCA(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::EstMembreDuCA);
}

bool TXiProfesseur::DestinataireInfosGenerales(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::DestinataireInfosGenerales);
}

bool TXiProfesseur::DestinataireInfosParent(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::DestinataireInfosParent);
}

bool TXiProfesseur::EstRemplacantPotentiel(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::RemplacantPotentiel);
}

int32_t TXiProfesseur::NombreDOccurences(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::NombreDOccurences);
}

// An absent teacher has 0 occurrences and so is not multiple; a placeholder created with
// NombreDOccurencesNonDesigne, 300, is.
bool TXiProfesseur::EstProfesseurMultiple(uint32_t ANumero) const {
    return NombreDOccurences(ANumero) > 1;
}

uint32_t TXiProfesseur::NumeroMatierePref(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::NumeroMatierePref);
}

uint32_t TXiProfesseur::NumeroFichierExternePhoto(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::NumeroFichierExternePhoto);
}

uint32_t TXiProfesseur::NumeroDisciplineRecrut(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::NumeroDisciplineRecrut);
}

uint32_t TXiProfesseur::NombreHeuresP1(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseur::NombreHeuresP1);
}

// "No room" can be stored as 0 or as the number of the empty room's row, and both come out as 0.
// If the empty room is row 7, a stored 7 gives 0 and a stored 12 gives 12.
uint32_t TXiProfesseur::NumeroSallePreferentielle(uint32_t ANumero) const {
    const uint32_t salle = ChampOu(Get(ANumero), &TypeProfesseur::NumeroSallePreferentielle);
    return salle == FSalles.NumeroSalleVide() ? 0 : salle;
}

// Falls back on the setting ValeursParDefautDe uses, not on 0, so an absent teacher counts like a
// newly created one.
TypeDuree TXiProfesseur::QuotiteService(uint32_t ANumero) const {
    if (const TypeProfesseur *r = Get(ANumero)) return r->QuotiteService;
    return TypeDuree{FRessources->GetValeurQuotiteProfesseurParDefaut()};
}

uint32_t TXiProfesseur::NumeroAutorisationDeProfesseur(uint32_t ANumero) const {
    if (const TypeProfesseur *r = Get(ANumero)) return r->NumeroAutorisation;
    return FAutorisations.NumeroProfilParDefaut();
}

// For an absent teacher the number looked up is 0, not the default profile that
// NumeroAutorisationDeProfesseur returns, and the result is then the rights table's default
// record.
TypeAutorisationProfesseur TXiProfesseur::AutorisationDeProfesseur(uint32_t ANumero) const {
    return LigneOuParDefaut(FAutorisations,
                            ChampOu(Get(ANumero), &TypeProfesseur::NumeroAutorisation));
}

// Two lookups in a row, either of which may find nothing. A missing teacher leads to status 0, and
// a missing status row to the STP_Aucun given as fallback.
TypeStatutProfesseur TXiProfesseur::StatutDeProfesseur(uint32_t ANumero) const {
    const TypeStatut *statut = FStatuts.Get(ChampOu(Get(ANumero), &TypeProfesseur::NumeroStatut));
    return ChampOu(statut, &TypeStatut::Statut, STP_Aucun);
}

bool TXiProfesseur::CommunicationResponsableAutorisee(uint32_t ANumero) const {
    const TypeProfesseur *r = Get(ANumero);
    return r && r->CommunicationAutorisation.Contient(CC_Responsable);
}

bool TXiProfesseur::CommunicationEleveAutorisee(uint32_t ANumero) const {
    const TypeProfesseur *r = Get(ANumero);
    return r && r->CommunicationAutorisation.Contient(CC_Eleve);
}

// Looks up the teacher, then the details row, and returns a whole record by value. The accessors
// below repeat this on every call, so code that needs several details does better to call this
// once and keep the result.
TypeCoordonnees TXiProfesseur::CoordonneesDeProfesseur(uint32_t ANumero) const {
    return LigneOuParDefaut(FCoordonnees,
                            ChampOu(Get(ANumero), &TypeProfesseur::NumeroCoordonnees));
}

uint32_t TXiProfesseur::NumeroVilleDeProfesseur(uint32_t ANumero) const {
    return CoordonneesDeProfesseur(ANumero).NumeroVille;
}

uint32_t TXiProfesseur::NumeroPaysDeProfesseur(uint32_t ANumero) const {
    return CoordonneesDeProfesseur(ANumero).NumeroPays;
}

bool TXiProfesseur::SMSAutorise(uint32_t ANumero) const {
    return CoordonneesDeProfesseur(ANumero).SMSAutorise;
}

// Without a details row the answer is the flag of the default record, which is not the same as a
// refusal by the teacher.
bool TXiProfesseur::EmailAutorise(uint32_t ANumero) const {
    return CoordonneesDeProfesseur(ANumero).EmailAutorise;
}

bool TXiProfesseur::CourrierPapierAutorise(uint32_t ANumero) const {
    return CoordonneesDeProfesseur(ANumero).CourrierPapierAutorise;
}

QString TXiProfesseur::EmailDeProfesseur(uint32_t ANumero) const {
    return CoordonneesDeProfesseur(ANumero).Email;
}

// The permission comes from the contact details and the subscription from the teacher row. An
// absent teacher is always left out, because the second test is false whatever the default details
// say.
bool TXiProfesseur::EstDestinataireEmailInfosGenerales(uint32_t ANumero) const {
    return EmailAutorise(ANumero) && DestinataireInfosGenerales(ANumero);
}

bool TXiProfesseur::EstDestinataireEmailInfosParent(uint32_t ANumero) const {
    return EmailAutorise(ANumero) && DestinataireInfosParent(ANumero);
}

TypeEnsembleCardinal TXiProfesseur::ProfesseursDeVille(uint32_t AVille) const {
    return ProfesseursDeCoordonnees(&TypeCoordonnees::NumeroVille, AVille);
}

TypeEnsembleCardinal TXiProfesseur::ProfesseursDePays(uint32_t APays) const {
    return ProfesseursDeCoordonnees(&TypeCoordonnees::NumeroPays, APays);
}

// Scans the whole table, with a details lookup for each row, since no index here covers the
// contact details. The member pointer lets town and country share the loop. A teacher without a
// details row is compared through the default record and is included if that record holds AValeur.
TypeEnsembleCardinal TXiProfesseur::ProfesseursDeCoordonnees(uint32_t TypeCoordonnees::*AChamp,
                                                             uint32_t AValeur) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : TousLesNumeros())
        if (CoordonneesDeProfesseur(n).*AChamp == AValeur) r.Add(n);
    return r;
}

// Builds the full set just to count it, so each call costs a complete scan; avoid calling it in a
// loop over towns.
int32_t TXiProfesseur::NombreProfesseursDeVille(uint32_t AVille) const {
    return ProfesseursDeVille(AVille).Count();
}

TypeEnsembleCardinal TXiProfesseur::EnsembleProfesseursExtraits() const {
    // The 1 again searches on the flag alone, leaving out the names that follow it in the index.
    TypeEnsembleCardinal r =
        EnsembleDe(NumerosDeChamp(*FIndexExtraitNomPrenom, &TypeProfesseur::EstExtrait, true, 1));
    // SetEstExtrait refuses the placeholders, but a record written by another route could still
    // carry the flag.
    r.Remove(FProfesseurVide.Valeur());
    r.Remove(FProfesseurNonDesigne.Valeur());
    return r;
}

int32_t TXiProfesseur::NombreProfesseursExtraits() const {
    return EnsembleProfesseursExtraits().Count();
}

bool TXiProfesseur::SetEstExtrait(uint32_t ANumero, bool AValeur) {
    TypeProfesseur r;
    // The order of the tests matters: r is not initialised, so its flag may be read only after
    // Lire has succeeded. An unchanged flag stops here and costs no write.
    if (!EstProfesseurReel(ANumero) || !Lire(ANumero, r) || r.EstExtrait == AValeur) return false;
    r.EstExtrait = AValeur;
    return EcrireArticle(ANumero, &r);
}

// Selects only the rows whose flag differs from AValeur: clearing 5 extracted teachers out of 40
// visits 5 rows, not 40. A placeholder among them is turned down by SetEstExtrait and does not
// count as a change.
bool TXiProfesseur::SetEstExtraitTous(bool AValeur) {
    bool change = false;
    // The numbers are read before any write moves a row in the index.
    for (const uint32_t n :
         NumerosDeChamp(*FIndexExtraitNomPrenom, &TypeProfesseur::EstExtrait, !AValeur, 1))
        if (SetEstExtrait(n, AValeur)) change = true;
    return change;
}

// True replaces the extraction, false only takes the listed teachers out of it. With 3 and 5
// extracted, the list 5, 8 and true clears both, then sets 5 and 8. An empty list with true clears
// everything. Repeated, unknown or placeholder numbers add no write.
bool TXiProfesseur::SetEstExtraitListe(const TCardinalDynArray &ANumeros, bool AValeur) {
    // The && skips the clearing when AValeur is false; otherwise teachers not in the list would
    // lose their flag too.
    bool change = AValeur && SetEstExtraitTous(false);
    for (const uint32_t n : ANumeros)
        if (SetEstExtrait(n, AValeur)) change = true;
    return change;
}

int32_t TXiProfesseur::EtatConsultationCDT(const TypeProfesseur &AProfesseur, double ADate) {
    if (!AProfesseur.ConsultationCDTAutorisee) return 0;
    // All three values are cut to whole days, so 45000.75 still falls within a period ending on
    // 45000 and gives 2.
    const double jour = std::trunc(ADate);
    const double debut = std::trunc(AProfesseur.DateDebutConsultationCDT);
    const double fin = std::trunc(AProfesseur.DateFinConsultationCDT);
    if (jour >= debut && jour <= fin) return 2;
    // Tested before the start date, so if the end precedes the start, a day between them gives 1.
    // Dates left at 0 also end here: day 45000 is past an end of 0.
    if (jour > fin) return 1;
    // The given day, not the clock's: the answer is the state on that day.
    if (jour < debut) return 3;
    // Ordinary numbers have all returned by now, being inside the period, after its end or before
    // its start. Only a NaN date, for which every comparison is false, gets this far.
    return 0;
}

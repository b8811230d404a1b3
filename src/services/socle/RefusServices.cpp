/*
 * Builds the refusals that services raise and moves their details through a stream, so that a
 * caller on the other side can rebuild them. Each class takes its message from a text resource;
 * those with more to say add obstacles, hindering courses or a place after the data of their
 * parent. Writing and reading must mirror each other field by field, parent first, as the stream
 * carries no field names. The last function declares the classes and must run before such a
 * refusal can be rebuilt.
 */
#include "services/socle/RefusServices.h"

#include "verify/contrats/ServiceResponsable.h"

#include "services/socle/ContexteService.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/socle/TracerModule.h"

// The two names are joined to form the identifier used below: ServiceVuz_Cours with
// RS_PlacementCours gives ServiceVuz_Cours_RS_PlacementCours.
TAV_RESSOURCE(ServiceVuz_Cours, RS_PlacementCours, "Impossible de placer le cours")
TAV_RESSOURCE(ServiceVuz_Substitut, RS_CoursGenantsNonDepositionnables,
              "Certains cours gênants ne sont pas dépositionnables")
TAV_RESSOURCE(ServiceVuz_Substitut, RS_ProfsAbsents, "Certains profs sont absents")
TAV_RESSOURCE(ServiceVuz_Substitut, RS_JourFerie, "Présence de jour férié")
TAV_RESSOURCE(ServiceVuz_Substitut, RS_HorsDomaineCours,
              "On ne peut substituer un cours normal en dehors de son domaine cours")
TAV_RESSOURCE(ServiceVuz_Substitut, RS_SansRessource, "Substitut non créé car sans ressource")
TAV_RESSOURCE(ServiceVuz_AppreciationBulletinCompetence, RS_SaisieAppreciationInvalide,
              "L'appréciation du bilan périodique est invalide.")
TAV_RESSOURCE(ServiceVuz_AppreciationBulletinCompetence, RS_MaquetteBulletinNonDefinie,
              "La maquette du bilan périodique n'est pas définie pour la classe.")
TAV_RESSOURCE(ServiceVuz_Bulletin, RS_MaquetteNonBilanPeriodique,
              "la maquette n'est pas un modèle destiné au bilan périodique")
TAV_RESSOURCE(ServiceVuz_CahierDeTexte, RS_Verrou,
              "Le cahier de textes ne peut pas être modifié car il est verrouillé.")
TAV_RESSOURCE(ServiceVuz_CahierDeTexte, RS_ServiceCoursIncompatible,
              "Le service de notation est incompatible avec le cours.")
TAV_RESSOURCE(ServiceVuz_CoefficientGeneral, RS_CoefficientInvalide,
              "Le Coefficient général a une valeur incorrecte.")
TAV_RESSOURCE(ServiceVuz_DateDeJourCycle, RS_ParametreDate, "Paramètre ADate invalide")
TAV_RESSOURCE(ServiceVuz_Ponderation, RS_AbsenceDePonderation1ereChaire,
              "La pondération 1.1 n'existe pas")
TAV_RESSOURCE(ServiceVuz_DocumentCasier, RS_GenreDepositaireInvalide,
              "Le genre du dépositaire du document de casier numérique n'est pas valide")
TAV_RESSOURCE(ServiceVuz_Historique, RS_HistoriqueVerole,
              "L'article a creer ne correspond pas à un historique valable.")
TAV_RESSOURCE(ServiceVuz_Historique, RS_CumuleHistorique,
              "Erreur lors du cumule de deux ou plusieurs historiques.")
TAV_RESSOURCE(ServiceVuz_ParcoursEducatif, RS_PeriodeClotureeClasse,
              "La période est clôturée pour les classes de l'élèves")
TAV_RESSOURCE(ServiceVuz_ParcoursEducatif, RS_RessourceIncoherente,
              "La ressource ne peut être associée à un parcours éducatif")
TAV_RESSOURCE(ServiceVuz_ParcoursEducatif, RS_DateIncoherente,
              "La date du parcours ne peut être indéfinie")
TAV_RESSOURCE(ServiceVuz_RegroupementPeriode, RS_CalendrierDifferent,
              "Le regroupemement de période %d contient des périodes de plusieurs calendriers")

namespace {

// A set travels as its bytes.
template <class S> void EcrireEnsemble(IFormatter *AFormateur, const S &AEnsemble) {
    // No length is written: the size comes from the set type, so both ends must use the same type,
    // and a change of its size changes the stream.
    AFormateur->WriteBuffer(AEnsemble.Octets(), S::NombreOctets);
}
// Takes exactly the number of bytes the set type occupies; reading with another type would shift
// every field that follows.
template <class S> void LireEnsemble(IFormatter *AFormateur, S &AEnsemble) {
    AFormateur->ReadBuffer(AEnsemble.Octets(), S::NombreOctets);
}

} // namespace

// Defines the default constructor of a refusal whose message is fixed. The text is loaded at each
// construction, not once at start. PARENT has to be the direct base of CLASSE, since it is named
// in the initialiser.
#define TAV_MESSAGE_REFUS(CLASSE, PARENT, RESSOURCE)                                               \
    CLASSE::CLASSE() : PARENT(ChargerChaineRessourceTraduite(RESSOURCE)) {}

// The first two derive from EErreurPoseSubstitut, so a handler for that class catches them too;
// the others here derive directly from EExceptionSerialisable.
TAV_MESSAGE_REFUS(EErreurPoseSubstitutHorsDomaineCours, EErreurPoseSubstitut,
                  ServiceVuz_Substitut_RS_HorsDomaineCours)
TAV_MESSAGE_REFUS(EErreurPoseSubstitutSansRessource, EErreurPoseSubstitut,
                  ServiceVuz_Substitut_RS_SansRessource)
TAV_MESSAGE_REFUS(EErreurInvalideAppreciationBulletinCompetence, EExceptionSerialisable,
                  ServiceVuz_AppreciationBulletinCompetence_RS_SaisieAppreciationInvalide)
TAV_MESSAGE_REFUS(EErreurInvalideMaquetteBulletinCompetence, EExceptionSerialisable,
                  ServiceVuz_AppreciationBulletinCompetence_RS_MaquetteBulletinNonDefinie)
TAV_MESSAGE_REFUS(EErreurMaquetteAffectationBulletinCompetence, EExceptionSerialisable,
                  ServiceVuz_Bulletin_RS_MaquetteNonBilanPeriodique)
TAV_MESSAGE_REFUS(EErreurVerrouCahierDeTexte, EExceptionSerialisable,
                  ServiceVuz_CahierDeTexte_RS_Verrou)
TAV_MESSAGE_REFUS(EErreurServiceCoursIncompatibleCahierDeTexte, EExceptionSerialisable,
                  ServiceVuz_CahierDeTexte_RS_ServiceCoursIncompatible)
TAV_MESSAGE_REFUS(EErreurInvalidCoefficientGeneral, EExceptionSerialisable,
                  ServiceVuz_CoefficientGeneral_RS_CoefficientInvalide)
TAV_MESSAGE_REFUS(EExceptionMauvaisParametreDateDeJourCycle, EExceptionSerialisable,
                  ServiceVuz_DateDeJourCycle_RS_ParametreDate)
TAV_MESSAGE_REFUS(EErreurPonderation1ereChaireInexistante, EExceptionSerialisable,
                  ServiceVuz_Ponderation_RS_AbsenceDePonderation1ereChaire)
TAV_MESSAGE_REFUS(EGenreDepositaireInvalide, EExceptionSerialisable,
                  ServiceVuz_DocumentCasier_RS_GenreDepositaireInvalide)
TAV_MESSAGE_REFUS(ETentativeCreationHistoriqueVerole, EExceptionSerialisable,
                  ServiceVuz_Historique_RS_HistoriqueVerole)
TAV_MESSAGE_REFUS(EErreurCumuleHistorique, EExceptionSerialisable,
                  ServiceVuz_Historique_RS_CumuleHistorique)
TAV_MESSAGE_REFUS(EPublicationParcoursSurPeriodeCloturee, EExceptionSerialisable,
                  ServiceVuz_ParcoursEducatif_RS_PeriodeClotureeClasse)
TAV_MESSAGE_REFUS(ERessourceIncoherenteAvecParcours, EExceptionSerialisable,
                  ServiceVuz_ParcoursEducatif_RS_RessourceIncoherente)
TAV_MESSAGE_REFUS(EDateIncoherenteAvecParcours, EExceptionSerialisable,
                  ServiceVuz_ParcoursEducatif_RS_DateIncoherente)

#undef TAV_MESSAGE_REFUS

// --- EPlacementCours ---

EPlacementCours::EPlacementCours(const QString &AMessage) : EOperationNonApplicable(AMessage) {}

// The message is the same whatever the obstacles; the set is what tells the caller the reason.
EPlacementCours::EPlacementCours(const TypeObstaclesSuperposition &AObstacles)
    : EOperationNonApplicable(ChargerChaineRessourceTraduite(ServiceVuz_Cours_RS_PlacementCours)),
      FObstacles(AObstacles) {}

// The parent's data comes first, then the obstacles as raw bytes.
void EPlacementCours::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EOperationNonApplicable::Serialiser(AFormateur, AFormat);
    EcrireEnsemble(AFormateur, FObstacles);
}

// Same order as the writing: the set can only be found once the parent has consumed its part.
void EPlacementCours::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EOperationNonApplicable::Deserialiser(AFormateur, AFormat);
    LireEnsemble(AFormateur, FObstacles);
}

// --- EErreurPoseSubstitutGeneral ---

EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral(const QString &AMessage)
    : EErreurPoseSubstitut(AMessage) {}

// The course table is kept with the numbers because writing needs it to turn each one into an
// identifier.
EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral(
    const TBaseViVur &ABase, const TypeObstaclesSuperposition &AObstacles,
    const QList<uint32_t> &ACoursGenants)
    : EErreurPoseSubstitut(MessageObstacles(AObstacles)), FCours(ABase.XiCours),
      FObstacles(AObstacles), FCoursGenants(ACoursGenants) {}

// Composes the text from the set of obstacles. The first line is about hindering courses, and the
// absence of teachers and the public holiday are added when present.
QString
EErreurPoseSubstitutGeneral::MessageObstacles(const TypeObstaclesSuperposition &AObstacles) {
    QString r;
    // The comparison is with the whole set, not a test of membership. With rasRessourceAbsente
    // alone the hindering courses line is left out; with rasRessourceAbsente and another obstacle
    // it is kept, and an empty set gives that line only.
    if (!(AObstacles == TypeObstaclesSuperposition{rasRessourceAbsente}))
        r = ChargerChaineRessourceTraduite(
                ServiceVuz_Substitut_RS_CoursGenantsNonDepositionnables) +
            QStringLiteral("\r\n");
    if (AObstacles.Contient(rasRessourceAbsente))
        r += ChargerChaineRessourceTraduite(ServiceVuz_Substitut_RS_ProfsAbsents);
    if (AObstacles.Contient(rasJourFerie))
        r += ChargerChaineRessourceTraduite(ServiceVuz_Substitut_RS_JourFerie);
    return r;
}

void EErreurPoseSubstitutGeneral::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EErreurPoseSubstitut::Serialiser(AFormateur, AFormat);
    // The class name lets the reader find its own table; an empty name says that the values below
    // are plain numbers.
    AFormateur->WriteString(FCours ? FCours->NomClasse() : QString());
    EcrireEnsemble(AFormateur, FObstacles);
    // The count precedes the courses, as nothing marks the end of the list.
    AFormateur->WriteLongInt(int32_t(FCoursGenants.size()));
    // Row numbers hold only within one base, so identifiers travel in their place whenever a table
    // is known.
    for (uint32_t c : FCoursGenants)
        AFormateur->WriteCardinal(FCours ? FCours->IdentDeNumeroObligatoire(c) : c);
}

void EErreurPoseSubstitutGeneral::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EErreurPoseSubstitut::Deserialiser(AFormateur, AFormat);
    const QString nom = AFormateur->ReadString();
    // A name that the reading base does not have raises EListError here, before the obstacles and
    // the courses are read.
    FCours = nom.isEmpty() ? nullptr : TableDuContexte(AFormateur, nom);
    LireEnsemble(AFormateur, FObstacles);
    // Read through LireNombreBorne and not as a plain integer, because this count decides how many
    // times the loop reads the stream.
    const int32_t n = LireNombreBorne(AFormateur, 4);
    // The loop appends, so numbers already held by the object would otherwise stay in front of
    // those read.
    FCoursGenants.clear();
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t ident = AFormateur->ReadCardinal();
        // Relies on the table having been read earlier. Without one the value is kept as it came,
        // as the writer did.
        FCoursGenants.append(FCours ? FCours->NumeroDeIdentObligatoire(ident) : ident);
    }
}

// --- EErreurPoseSubstitutFairePlace ---

EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace(const QString &AMessage)
    : EErreurPoseSubstitutGeneral(AMessage) {}

// The message and the courses are left to the parent; only the place is added at this level.
EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace(
    const TBaseViVur &ABase, const TypeObstaclesSuperposition &AObstacles,
    const TypePlaceEtDuree &APlace, const QList<uint32_t> &ACoursGenants)
    : EErreurPoseSubstitutGeneral(ABase, AObstacles, ACoursGenants), FPlace(APlace) {}

void EErreurPoseSubstitutFairePlace::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EErreurPoseSubstitutGeneral::Serialiser(AFormateur, AFormat);
    // The place is written member by member, so its layout in memory does not matter to the
    // stream, but the order of these four writes does.
    AFormateur->WriteCardinal(FPlace.Place);
    AFormateur->WriteCardinal(FPlace.Duree);
    // The period takes a single byte, which limits the enumeration to values up to 255.
    AFormateur->WriteByte(uint8_t(FPlace.Periode));
    // Only the cycles of the domain travel; the reader rebuilds the domain from them.
    EcrireEnsemble(AFormateur, FPlace.Domaine.Cycles());
}

void EErreurPoseSubstitutFairePlace::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EErreurPoseSubstitutGeneral::Deserialiser(AFormateur, AFormat);
    FPlace.Place = AFormateur->ReadCardinal();
    FPlace.Duree = AFormateur->ReadCardinal();
    const uint8_t periode = AFormateur->ReadByte();
    // Tested before the conversion: a byte above SemaineQ, the last value accepted, would give a
    // period that the enumeration does not define. The exception leaves the period and the domain
    // unread.
    if (periode > uint8_t(TypeGenrePeriode::SemaineQ)) throw Exception(MessageErreurLectureFlux());
    FPlace.Periode = TypeGenrePeriode(periode);
    // Read into a set of its own, then assigned as a whole, because the domain is built from the
    // cycles and not filled in place.
    TypeNumerosCycles cycles;
    LireEnsemble(AFormateur, cycles);
    FPlace.Domaine = cycles;
}

// --- TExceptionCalendrierDifferent ---

TExceptionCalendrierDifferent::TExceptionCalendrierDifferent(const QString &AMessage)
    : EExceptionSerialisable(AMessage) {}

// Returns the exception and does not throw it: the caller has to write the throw.
TExceptionCalendrierDifferent TExceptionCalendrierDifferent::CreateException(uint32_t ANumero,
                                                                             uint32_t AAutre) {
    // The text names the first number only. With ANumero at 12 the %d becomes 12, and the other
    // number is found only in FAutre.
    TExceptionCalendrierDifferent e(Format(
        ChargerChaineRessourceTraduite(ServiceVuz_RegroupementPeriode_RS_CalendrierDifferent),
        int32_t(ANumero)));
    // Stored as given, so the caller can use the numbers without parsing the message.
    e.FNumero = ANumero;
    e.FAutre = AAutre;
    return e;
}

// Makes the refusals known by their class so that a stream can bring them back. A new serialisable
// refusal needs its own line here besides its constructors.
void DeclarerRefusServices() {
    TracerModule(QStringLiteral("Initialisation du module RefusServices."));
    EPlacementCours::DeclarerMetaInfoClasse();
    // Each serialisable refusal is declared: one left out could not be rebuilt by the caller,
    // which would lose it.
    EErreurPoseSubstitut::DeclarerMetaInfoClasse();
    // Declaring the parent does not cover the classes derived from it: the general refusal, the
    // one that makes room and the two with fixed messages each have their own line.
    EErreurPoseSubstitutGeneral::DeclarerMetaInfoClasse();
    EErreurPoseSubstitutFairePlace::DeclarerMetaInfoClasse();
    EErreurPoseSubstitutHorsDomaineCours::DeclarerMetaInfoClasse();
    EErreurDeplacerSolidairementPoseSubstituts::DeclarerMetaInfoClasse();
    EErreurPoseSubstitutSansRessource::DeclarerMetaInfoClasse();
    EErreurPoseConseilFairePlace::DeclarerMetaInfoClasse();
    EErreurInvalideAppreciationBulletinCompetence::DeclarerMetaInfoClasse();
    EErreurInvalideMaquetteBulletinCompetence::DeclarerMetaInfoClasse();
    EErreurMaquetteAffectationBulletinCompetence::DeclarerMetaInfoClasse();
    EErreurDoublonQCMContenuCahierDeTexte::DeclarerMetaInfoClasse();
    EErreurDonneesInsuffisantesQCMCahierDeTexte::DeclarerMetaInfoClasse();
    EErreurCoursNonUtilisableCahierDeTexte::DeclarerMetaInfoClasse();
    EErreurVerrouCahierDeTexte::DeclarerMetaInfoClasse();
    EErreurServiceCoursIncompatibleCahierDeTexte::DeclarerMetaInfoClasse();
    EErreurInvalidCoefficientGeneral::DeclarerMetaInfoClasse();
    EExceptionMauvaisParametreDateDeJourCycle::DeclarerMetaInfoClasse();
    EErreurPonderation1ereChaireInexistante::DeclarerMetaInfoClasse();
    EGenreDepositaireInvalide::DeclarerMetaInfoClasse();
    ETentativeCreationHistoriqueVerole::DeclarerMetaInfoClasse();
    EErreurCumuleHistorique::DeclarerMetaInfoClasse();
    EExceptionCreationIncidentImpossible::DeclarerMetaInfoClasse();
    EErreurDoublonObservationDefautDeCarnet::DeclarerMetaInfoClasse();
    EPublicationParcoursSurPeriodeCloturee::DeclarerMetaInfoClasse();
    ERessourceIncoherenteAvecParcours::DeclarerMetaInfoClasse();
    EDateIncoherenteAvecParcours::DeclarerMetaInfoClasse();
    TExceptionCalendrierDifferent::DeclarerMetaInfoClasse();
    EExceptionDroitsInsuffisants::DeclarerMetaInfoClasse();
    EHomonymeDetecte::DeclarerMetaInfoClasse();
}

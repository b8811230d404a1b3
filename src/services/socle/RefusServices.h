#pragma once

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/ObstaclesSuperposition.h"
#include "school/cours/PlaceEtDuree.h"

#include "core/serialisation/ExceptionSerialisable.h"

#include <QList>
#include <QString>

#include <cstdint>

class TBaseViVur;
class TXiClientServeur_;

// The refusals of the service interfaces: what each carries across a call, rebuilt by class
// name on the other side. The services that raise them fix the moment; these classes fix the
// message and the stored form.

// A refusal whose message is its class's own, or the one read back from a stream.
#define TAV_REFUS_SERVICE(CLASSE, PARENT)                                                          \
    class CLASSE : public PARENT {                                                                 \
    public:                                                                                        \
        CLASSE();                                                                                  \
        explicit CLASSE(const QString &AMessage) : PARENT(AMessage) {}                             \
        TAV_CLASSE_EXCEPTION_SERIALISABLE(CLASSE, PARENT)                                          \
    };

// --- courses ---

// "Impossible de placer le cours"; the obstacles travel after the message.
class EPlacementCours : public EOperationNonApplicable {
public:
    explicit EPlacementCours(const QString &AMessage = QString());
    explicit EPlacementCours(const TypeObstaclesSuperposition &AObstacles);

    const TypeObstaclesSuperposition &Obstacles() const { return FObstacles; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EPlacementCours, EOperationNonApplicable)

private:
    TypeObstaclesSuperposition FObstacles;
};

// --- substitutes, councils and meetings ---

TAV_EXCEPTION_SERIALISABLE(EErreurPoseSubstitut, EExceptionSerialisable)

// The courses in the way could not be moved. The message comes from the obstacles ("Certains
// cours gênants ne sont pas dépositionnables" and a line break unless the only obstacle is an
// absent resource, then "Certains profs sont absents", then "Présence de jour férié").
// Stored form: the message, the courses table's class name, the obstacles, the count of
// blocking courses, each as its identifier; read back in the context's base.
class EErreurPoseSubstitutGeneral : public EErreurPoseSubstitut {
public:
    explicit EErreurPoseSubstitutGeneral(const QString &AMessage = QString());
    EErreurPoseSubstitutGeneral(const TBaseViVur &ABase,
                                const TypeObstaclesSuperposition &AObstacles,
                                const QList<uint32_t> &ACoursGenants);

    static QString MessageObstacles(const TypeObstaclesSuperposition &AObstacles);

    TXiClientServeur_ *TableCours() const { return FCours; }
    const TypeObstaclesSuperposition &Obstacles() const { return FObstacles; }
    const QList<uint32_t> &CoursGenants() const { return FCoursGenants; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutGeneral, EErreurPoseSubstitut)

private:
    TXiClientServeur_ *FCours = nullptr;
    TypeObstaclesSuperposition FObstacles;
    QList<uint32_t> FCoursGenants;
};

// The same for a place: Place and Duree, then Periode and Domaine after the parent's fields.
class EErreurPoseSubstitutFairePlace : public EErreurPoseSubstitutGeneral {
public:
    explicit EErreurPoseSubstitutFairePlace(const QString &AMessage = QString());
    EErreurPoseSubstitutFairePlace(const TBaseViVur &ABase,
                                   const TypeObstaclesSuperposition &AObstacles,
                                   const TypePlaceEtDuree &APlace,
                                   const QList<uint32_t> &ACoursGenants);

    const TypePlaceEtDuree &Place() const { return FPlace; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutFairePlace, EErreurPoseSubstitutGeneral)

private:
    TypePlaceEtDuree FPlace;
};

class EErreurDeplacerSolidairementPoseSubstituts : public EErreurPoseSubstitutGeneral {
public:
    using EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurDeplacerSolidairementPoseSubstituts,
                                      EErreurPoseSubstitutGeneral)
};

class EErreurPoseConseilFairePlace : public EErreurPoseSubstitutFairePlace {
public:
    using EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurPoseConseilFairePlace, EErreurPoseSubstitutFairePlace)
};

// "On ne peut substituer un cours normal en dehors de son domaine cours".
TAV_REFUS_SERVICE(EErreurPoseSubstitutHorsDomaineCours, EErreurPoseSubstitut)
// "Substitut non créé car sans ressource".
TAV_REFUS_SERVICE(EErreurPoseSubstitutSansRessource, EErreurPoseSubstitut)

// --- the other service interfaces ---

TAV_REFUS_SERVICE(EErreurInvalideAppreciationBulletinCompetence, EExceptionSerialisable)
TAV_REFUS_SERVICE(EErreurInvalideMaquetteBulletinCompetence, EExceptionSerialisable)
// A competence assignment asked of a report layout that is not a periodic-review one.
TAV_REFUS_SERVICE(EErreurMaquetteAffectationBulletinCompetence, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurDoublonQCMContenuCahierDeTexte, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurDonneesInsuffisantesQCMCahierDeTexte, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurCoursNonUtilisableCahierDeTexte, EExceptionSerialisable)
TAV_REFUS_SERVICE(EErreurVerrouCahierDeTexte, EExceptionSerialisable)
TAV_REFUS_SERVICE(EErreurServiceCoursIncompatibleCahierDeTexte, EExceptionSerialisable)
TAV_REFUS_SERVICE(EErreurInvalidCoefficientGeneral, EExceptionSerialisable)
// The weighting service's refusal, raised by those that give the first-chair weighting.
TAV_REFUS_SERVICE(EErreurPonderation1ereChaireInexistante, EExceptionSerialisable)
TAV_REFUS_SERVICE(EExceptionMauvaisParametreDateDeJourCycle, EExceptionSerialisable)
TAV_REFUS_SERVICE(EGenreDepositaireInvalide, EExceptionSerialisable)
TAV_REFUS_SERVICE(ETentativeCreationHistoriqueVerole, EExceptionSerialisable)
TAV_REFUS_SERVICE(EErreurCumuleHistorique, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EExceptionCreationIncidentImpossible, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurDoublonObservationDefautDeCarnet, EExceptionSerialisable)
TAV_REFUS_SERVICE(EPublicationParcoursSurPeriodeCloturee, EExceptionSerialisable)
TAV_REFUS_SERVICE(ERessourceIncoherenteAvecParcours, EExceptionSerialisable)
TAV_REFUS_SERVICE(EDateIncoherenteAvecParcours, EExceptionSerialisable)

#undef TAV_REFUS_SERVICE

// "Le regroupemement de période %d contient des périodes de plusieurs calendriers"; the two
// numbers stay on this side, only the message crosses.
class TExceptionCalendrierDifferent : public EExceptionSerialisable {
public:
    explicit TExceptionCalendrierDifferent(const QString &AMessage = QString());
    static TExceptionCalendrierDifferent CreateException(uint32_t ANumero, uint32_t AAutre);

    uint32_t Numero() const { return FNumero; }
    uint32_t Autre() const { return FAutre; }
    TAV_CLASSE_EXCEPTION_SERIALISABLE(TExceptionCalendrierDifferent, EExceptionSerialisable)

private:
    uint32_t FNumero = 0;
    uint32_t FAutre = 0;
};

// The sender lacks the right; the message is empty, callers recognise the class.
class EExceptionDroitsInsuffisants : public EExceptionSerialisable {
public:
    explicit EExceptionDroitsInsuffisants(const QString & = QString()) {}
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionDroitsInsuffisants, EExceptionSerialisable)
};

// The digital-textbook service's two plain refusals, raised with an empty message.
TAV_EXCEPTION(ExceptionDiveraModificationCleValidee, Exception)
TAV_EXCEPTION(ExceptionDiveraSuppressionCleProfesseur, Exception)

// Declares every serialisable class above, so that a caller rebuilds what a service raised.
void DeclarerRefusServices();

#pragma once

#include "services/socle/ResultatOperationTableau.h"

#include "data/tables/coeur/ResultatsBase.h"

#include "core/serialisation/ExceptionSerialisable.h"

// The results that the services of every product share. Each adds no field: a message of
// its own and, where it differs from its parent, whether it is an error or a cancellation.

// A refusal for lack of rights; callers recognise it by this interface.
struct IResultatDroitsInsuffisant : IInterface {
    TAV_GUID("{93C0E5A7-1B4D-4F62-8E37-5A9D0C2B6F18}")
};

// Declares a result class with its message, error and cancellation answers.
#define TAV_RESULTAT_SERVICE(CLASSE, PARENT, ERREUR, ANNULATION)                                   \
    class CLASSE : public PARENT {                                                                 \
        TAV_CLASSE_SERIALISABLE(CLASSE, PARENT)                                                    \
    public:                                                                                        \
        using PARENT::PARENT;                                                                      \
        QString GetMessage() override;                                                             \
        bool EstErreur() override { return ERREUR; }                                               \
        bool EstAnnulation() override { return ANNULATION; }                                       \
    };

TAV_RESULTAT_SERVICE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase, true, true)
TAV_RESULTAT_SERVICE(TResultatBaseAnnulationTraitementSansErreur, TResultat, false, true)
TAV_RESULTAT_SERVICE(TResultatBaseSuppressionElementImpossible, TResultatBase, true, false)
TAV_RESULTAT_SERVICE(TResultatBaseModificationElementImpossible, TResultatBase, true, false)
TAV_RESULTAT_SERVICE(TResultatBaseModificationElementParDefautImpossible, TResultatBase, true,
                     false)
TAV_RESULTAT_SERVICE(TResultatLettreOriginaleInexistante, TResultatBase, true, false)
TAV_RESULTAT_SERVICE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase, true, false)
TAV_RESULTAT_SERVICE(TResultatBaseLoginDejaUtilise, TResultatBase, true, false)
// Neither an error nor a cancellation, whatever its text says: the operation still commits.
TAV_RESULTAT_SERVICE(TResultatErreurFichierPhoto, TResultat, false, false)
TAV_RESULTAT_SERVICE(TResultatBaseClassePrevNonConcerne1ereChaire,
                     TResultatBaseAnnulationTraitementSansErreur, false, true)
TAV_RESULTAT_SERVICE(TResultatBaseMefNonConcerne1ereChaire,
                     TResultatBaseAnnulationTraitementSansErreur, false, true)

class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur,
                                        public IResultatDroitsInsuffisant {
    TAV_INTERFACES(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur,
                   IResultatDroitsInsuffisant)
    TAV_CLASSE_SERIALISABLE(TResultatBaseDroitsInsuffisants,
                            TResultatBaseAnnulationTraitementAvecErreur)
public:
    using TResultatBaseAnnulationTraitementAvecErreur::TResultatBaseAnnulationTraitementAvecErreur;
    QString GetMessage() override;
};

#undef TAV_RESULTAT_SERVICE

// The partial results of the array operations: errors when an element failed.
#define TAV_RESULTAT_TABLEAU_PARTIEL(CLASSE)                                                       \
    class CLASSE : public TResultatOperationTableau {                                              \
        TAV_CLASSE_SERIALISABLE(CLASSE, TResultatOperationTableau)                                 \
    public:                                                                                        \
        using TResultatOperationTableau::TResultatOperationTableau;                                \
        QString GetMessage() override;                                                             \
    };

TAV_RESULTAT_TABLEAU_PARTIEL(TResultatBaseSuppressionTableauPartielle)
TAV_RESULTAT_TABLEAU_PARTIEL(TResultatBaseModificationTableauPartielle)
TAV_RESULTAT_TABLEAU_PARTIEL(TResultatBaseCreationTableauPartielle)
TAV_RESULTAT_TABLEAU_PARTIEL(TResultatBaseAJoutModifIndispoRencontreTableauPartielle)
TAV_RESULTAT_TABLEAU_PARTIEL(TResultatBaseCreationConseilsTableauPartielle)
TAV_RESULTAT_TABLEAU_PARTIEL(TResultatBaseCreationTableauPartielleAPartirEleve)
TAV_RESULTAT_TABLEAU_PARTIEL(TResultatBaseAjouterAuParticipantConseilTableauPartielle)
TAV_RESULTAT_TABLEAU_PARTIEL(TResultatBaseEnleverAuParticipantConseilTableauPartielle)

#undef TAV_RESULTAT_TABLEAU_PARTIEL

// The makers: a new partial result, missing rows tolerated in its stored form or not.
TPtr<IEditionResultatOperationTableau>
CreerResultatSuppressionTableauPartielle(bool ATolererArticlesInexistants);
TPtr<IEditionResultatOperationTableau>
CreerResultatModificationTableauPartielle(bool ATolererArticlesInexistants);
TPtr<IEditionResultatOperationTableau>
CreerResultatCreationTableauPartielle(bool ATolererArticlesInexistants);
TPtr<IEditionResultatOperationTableau>
CreerResultatAJoutModifIndispoRencontreTableauPartielle(bool ATolererArticlesInexistants);
TPtr<IEditionResultatOperationTableau>
CreerResultatCreationConseilsTableauPartielle(bool ATolererArticlesInexistants);
TPtr<IEditionResultatOperationTableau>
CreerResultatCreationTableauPartielleAPartirEleve(bool ATolererArticlesInexistants);
TPtr<IEditionResultatOperationTableau>
CreerResultatEnleverAuParticipantConseilTableauPartielle(bool ATolererArticlesInexistants);
TPtr<IEditionResultatOperationTableau>
CreerResultatAjouterAuParticipantConseilTableauPartielle(bool ATolererArticlesInexistants);

// The refusals with a title; the raiser gives both.
TAV_EXCEPTION_SERIALISABLE(EExceptionValeurObligatoire, EExceptionSerialisableAvecTitre)
TAV_EXCEPTION_SERIALISABLE(EExceptionDoublon, EExceptionSerialisableAvecTitre)
TAV_EXCEPTION_SERIALISABLE(EErreurModificationImpossible, EExceptionSerialisableAvecTitre)
TAV_EXCEPTION_SERIALISABLE(EErreurCreationImpossible, EExceptionSerialisableAvecTitre)
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionImpossible, EExceptionSerialisableAvecTitre)

// A caller broke an operation's preconditions (an empty label, a missing stream).
class TResultatBaseContexteIncorrect : public TResultat {
    TAV_CLASSE_SERIALISABLE(TResultatBaseContexteIncorrect, TResultat)
public:
    using TResultat::TResultat;
    QString GetMessage() override;
    bool EstErreur() override { return true; }
};

// Declares the result classes and the titled refusals, so that readers rebuild them.
void DeclarerResultatBase();

#pragma once

// The services that the guardian service calls in its deletion and whose own service is
// built with another area: the pupil-guardian links and the council convocations.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/familles/RelationEleveResponsable.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The pupil-guardian links. A link's creation takes its rank's default flags; the legal ranks
// of a pupil are exchanged by deleting and re-creating both links, so that the rank key never
// holds two links at one rank. The recipients follow the legal ranks: rank 1, and rank 2 living
// apart from rank 1, receive the report cards and the meeting information; a rank 2 at the
// same address receives the meeting information only when the pupil's guardians are received
// apart; an empty selection of pupils or guardians changes nothing. Deleting a guardian's last link
// with ASupprimerCASResponsableIsole takes his CAS credential away. The array forms open no
// transaction of their own.
#define TAV_METHODES_IServiceRelationEleveResponsable(METHODE)                                     \
    METHODE(void, CreerSurModele, (VAR, TypeRelationEleveResponsable, ARelationEleveResponsable),  \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEleve), (ENTREE, uint32_t, ANumeroResponsable), \
            (ENTREE, uint32_t, AResponsableLegal), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroRelationEleveResponsable),          \
            (VAR, TypeRelationEleveResponsable, ARelationEleveResponsable))                        \
    TAV_SETTER_RELATION_ELEVE_RESPONSABLE(METHODE, DestinataireBulletin, bool)                     \
    TAV_SETTER_RELATION_ELEVE_RESPONSABLE(METHODE, DestinataireInfosEleve, bool)                   \
    TAV_SETTER_RELATION_ELEVE_RESPONSABLE(METHODE, DestinataireInfosProfesseur, bool)              \
    TAV_SETTER_RELATION_ELEVE_RESPONSABLE(METHODE, DestinataireInfosRencontre, bool)               \
    METHODE(void, ModifierLienParente, (ENTREE, uint32_t, ANumeroRelationEleveResponsable),        \
            (ENTREE, uint32_t, ANumeroLienParente))                                                \
    METHODE(TPtr<IResultat>, ModifierLienParenteTableau,                                           \
            (OUVERT, uint32_t, ATableauRelationsEleveResponsable),                                 \
            (ENTREE, uint32_t, ANumeroLienParente), (ENTREE, TypeOptionOperationTableau, AOption)) \
    TAV_SETTER_RELATION_ELEVE_RESPONSABLE(METHODE, ResponsableLegal, uint32_t)                     \
    TAV_SETTER_RELATION_ELEVE_RESPONSABLE(METHODE, AccesEspaceParents, bool)                       \
    METHODE(void, ReinitialiserDestinatairesBulletinRencontresEtInfosEleve)                        \
    METHODE(void, ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves, \
            (OUVERT, uint32_t, ATableauEleves))                                                    \
    METHODE(void, ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables,        \
            (OUVERT, uint32_t, ATableauResponsables))                                              \
    METHODE(void, ReinitialiserAccesEspaceParents, (ENTREE, bool, AAvecCompteCommunSiMemeAdresse)) \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationEleveResponsable),                  \
            (ENTREE, bool, ASupprimerCASResponsableIsole))                                         \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsEleveResponsable),                                 \
            (ENTREE, bool, ASupprimerCASResponsableIsole),                                         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, CreerAvecInfosComplet, (ENTREE, uint32_t, ANumeroEleve),                         \
            (ENTREE, uint32_t, ANumeroResponsable), (ENTREE, uint32_t, ANumeroLienParente),        \
            (ENTREE, bool, ADestinataireBulletin), (ENTREE, bool, ADestinataireInfosEleve),        \
            (ENTREE, bool, ADestinataireInfosProfesseur),                                          \
            (ENTREE, bool, ADestinataireInfosRencontre), (ENTREE, uint32_t, AResponsableLegal),    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierResponsable, (ENTREE, uint32_t, ANumeroRelationEleveResponsable),        \
            (ENTREE, uint32_t, ANumeroResponsable))                                                \
    METHODE(void, PermuterResponsablesLegaux, (ENTREE, uint32_t, ANumeroEleve),                    \
            (ENTREE, uint32_t, AResponsableLegal1), (ENTREE, uint32_t, AResponsableLegal2))        \
    METHODE(TPtr<IResultat>, PermuterResponsablesLegauxDesEleves,                                  \
            (OUVERT, uint32_t, ANumerosEleves), (ENTREE, uint32_t, AResponsableLegal1),            \
            (ENTREE, uint32_t, AResponsableLegal2), (ENTREE, TypeOptionOperationTableau, AOption))
// One field's setter and its array form.
#define TAV_SETTER_RELATION_ELEVE_RESPONSABLE(METHODE, CHAMP, TYPE)                                \
    METHODE(void, Modifier##CHAMP, (ENTREE, uint32_t, ANumeroRelationEleveResponsable),            \
            (ENTREE, TYPE, A##CHAMP))                                                              \
    METHODE(TPtr<IResultat>, Modifier##CHAMP##Tableau,                                             \
            (OUVERT, uint32_t, ATableauRelationsEleveResponsable), (ENTREE, TYPE, A##CHAMP),       \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationEleveResponsable, IInterface,
                      "{A51F7C2E-0B93-4D68-8E17-C4D29B6F3A05}",
                      TAV_METHODES_IServiceRelationEleveResponsable)

#define TAV_METHODES_IServiceConvocationConseil(METHODE)                                           \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauConvocations),           \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceConvocationConseil, IInterface,
                      "{43EC435C-AB80-4205-AC19-429C12155118}",
                      TAV_METHODES_IServiceConvocationConseil)

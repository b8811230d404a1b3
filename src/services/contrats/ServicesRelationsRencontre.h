#pragma once

// The services of the rows that hang on meeting sessions and meetings. The meeting and session
// services reach them by these identities only: relation rows are written nowhere else.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/agenda/IndisponibiliteRencontre.h"
#include "school/agenda/RelationRencontreMatiere.h"
#include "school/types/GenreRencontre.h"

#include "core/objets/Interface.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// Its identity is its own: the one first given to it is the resources' availability
// service's. Masks are taken as words of 32 minutes; one of fewer than 45 words is refused
// (EArgumentInvalide) before any change. AjouterModifierOuSupprimer sets (AOn) or clears the
// minutes of the mask for the element; a row left empty goes.
#define TAV_METHODES_IServiceDisponibiliteRencontre(METHODE)                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSessionRencontre),                              \
            (ENTREE, TypeGenreRencontre, AGenreRencontre), (ENTREE, uint32_t, ANumeroRencontre),   \
            (OUVERT, BitSet, AIndisponibilites), (SORTIE, uint32_t, ANumeroCree))                  \
    METHODE(void, ModifierIndisponibilite, (ENTREE, uint32_t, ANumeroDisponibiliteRencontre),      \
            (OUVERT, BitSet, AIndisponibilites))                                                   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroDisponibiliteRencontre))                    \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauDisponibilitesRencontre),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AjouterModifierOuSupprimer, (ENTREE, uint32_t, ANumeroSessionRencontre),         \
            (ENTREE, TypeGenreRencontre, AGenreElement), (ENTREE, uint32_t, ANumeroElement),       \
            (OUVERT, BitSet, AMasqueIndisponibilites), (ENTREE, bool, AOn))                        \
    METHODE(TPtr<IResultat>, AjouterModifierOuSupprimerTableau,                                    \
            (ENTREE, uint32_t, ANumeroSessionRencontre),                                           \
            (ENTREE, TypeGenreRencontre, AGenreElement),                                           \
            (OUVERT, uint32_t, ATableauNumerosElement), (OUVERT, BitSet, AMasqueIndisponibilites), \
            (ENTREE, bool, AOn), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceDisponibiliteRencontre, IInterface,
                      "{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}",
                      TAV_METHODES_IServiceDisponibiliteRencontre)

// The classes invited to a session. CreerEtActualiserRencontres makes the link, then the
// class's meetings for the session by the meeting service; Supprimer deletes the link only.
#define TAV_METHODES_IServiceRelationClasseSessionRencontre(METHODE)                               \
    METHODE(TPtr<IResultat>, CreerTableauEtActualiserRencontres, (OUVERT, uint32_t, AClasses),     \
            (ENTREE, uint32_t, ANumeroSession), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroClasse), (ENTREE, uint32_t, ANumeroSession),    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerEtActualiserRencontres, (ENTREE, uint32_t, ANumeroClasse),                  \
            (ENTREE, uint32_t, ANumeroSession), (SORTIE, uint32_t, ANumeroCree))                   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationClasseSessionRencontre))            \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsClasseSessionRencontre),                           \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationClasseSessionRencontre, IInterface,
                      "{C358259E-BC7C-46A3-B2B7-5A7005B48076}",
                      TAV_METHODES_IServiceRelationClasseSessionRencontre)

// The teachers' rooms in a session: one row per teacher and session, an existing one taking
// the room.
#define TAV_METHODES_IServiceRelationSessionRencontreProfSalle(METHODE)                            \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroProfesseur), (ENTREE, uint32_t, ANumeroSalle),  \
            (ENTREE, uint32_t, ANumeroSessionRencontre), (SORTIE, uint32_t, ANumeroCree))          \
    METHODE(void, AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero,                       \
            (ENTREE, uint32_t, ANumeroProfesseur), (ENTREE, uint32_t, ANumeroSession),             \
            (ENTREE, uint32_t, ANumeroSalle), (SORTIE, uint32_t, ANumeroCree))                     \
    METHODE(void, ModifierSalle, (ENTREE, uint32_t, ANumeroRelationSessionRencontreProfSalle),     \
            (ENTREE, uint32_t, ANumeroSalle))                                                      \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationSessionRencontreProfSalle))         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauMachs),                  \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationSessionRencontreProfSalle, IInterface,
                      "{F67406AD-C152-49B5-B608-6522E4F97182}",
                      TAV_METHODES_IServiceRelationSessionRencontreProfSalle)

// The subject rows of meetings. The setters write only a changed value and refuse a
// protected row; NettoyerSurSuppressionMatiere takes the subject out of every meeting, as the
// subject a row is about and as a shown one.
#define TAV_METHODES_IServiceRelationRencontreMatiere(METHODE)                                     \
    METHODE(void, CreerSurModele,                                                                  \
            (CONST, TypeRelationRencontreMatiere, ARelationRencontreMatiere),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroRencontre), (ENTREE, uint32_t, ANumeroMatiere), \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Dupliquer, (ENTREE, uint32_t, ANumeroRelationRencontreMatiere),                  \
            (ENTREE, uint32_t, ANumeroRencontreDest))                                              \
    METHODE(void, ModifierMatiere, (ENTREE, uint32_t, ANumeroRelationRencontreMatiere),            \
            (ENTREE, uint32_t, ANumeroMatiere))                                                    \
    METHODE(void, ModifierMatiereUtilisateur, (ENTREE, uint32_t, ANumeroRelationRencontreMatiere), \
            (ENTREE, uint32_t, ANumeroMatiereUtilisateur))                                         \
    METHODE(TPtr<IResultat>, ModifierMatiereUtilisateurTableau,                                    \
            (OUVERT, uint32_t, ATableauRelationsRencontreMatiere),                                 \
            (ENTREE, uint32_t, ANumeroMatiereUtilisateur),                                         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationRencontreMatiere))                  \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsRencontreMatiere),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, NettoyerSurSuppressionMatiere, (ENTREE, uint32_t, ANumeroMatiere))
TAV_INTERFACE_DECRITE(IServiceRelationRencontreMatiere, IInterface,
                      "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}",
                      TAV_METHODES_IServiceRelationRencontreMatiere)

// The guardians met at each meeting.
#define TAV_METHODES_IServiceRelationRencontreResponsable(METHODE)                                 \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroRencontre),                                     \
            (ENTREE, uint32_t, ANumeroResponsable), (SORTIE, uint32_t, ANumeroCree))               \
    METHODE(void, ModifierResponsable, (ENTREE, uint32_t, ANumeroRelationRencontreResponsable),    \
            (ENTREE, uint32_t, ANumeroResponsable))                                                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationRencontreResponsable))              \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsRencontreResponsable),                             \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationRencontreResponsable, IInterface,
                      "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}",
                      TAV_METHODES_IServiceRelationRencontreResponsable)

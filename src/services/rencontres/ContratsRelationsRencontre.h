#pragma once

// The services of the rows that hang on meeting sessions and meetings. The meeting and session
// services reach them by these identities only: relation rows are written nowhere else.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/agenda/IndisponibiliteRencontre.h"
#include "school/agenda/RelationRencontreMatiere.h"
#include "school/types/GenreRencontre.h"

#include "core/objets/Interface.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// Its identity is its own: the one first given to it is the resources' availability
// service's. Masks are taken as words of 32 minutes; one of fewer than 45 words is refused
// (EArgumentInvalide) before any change.
struct IServiceDisponibiliteRencontre : IInterface {
    TAV_GUID("{BB0D8B07-E272-44EF-B5C4-C22AF3D7FB3C}")
    virtual void Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre,
                       uint32_t ANumeroRencontre, std::span<const BitSet> AIndisponibilites,
                       uint32_t &ANumeroCree) = 0;
    virtual void ModifierIndisponibilite(uint32_t ANumeroDisponibiliteRencontre,
                                         std::span<const BitSet> AIndisponibilites) = 0;
    virtual void Supprimer(uint32_t ANumeroDisponibiliteRencontre) = 0;
    virtual TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauDisponibilitesRencontre,
                     TypeOptionOperationTableau AOption) = 0;
    // Sets (AOn) or clears the minutes of the mask for the element; a row left empty goes.
    virtual void AjouterModifierOuSupprimer(uint32_t ANumeroSessionRencontre,
                                            TypeGenreRencontre AGenreElement,
                                            uint32_t ANumeroElement,
                                            std::span<const BitSet> AMasqueIndisponibilites,
                                            bool AOn) = 0;
    virtual TPtr<IResultat>
    AjouterModifierOuSupprimerTableau(uint32_t ANumeroSessionRencontre,
                                      TypeGenreRencontre AGenreElement,
                                      std::span<const uint32_t> ATableauNumerosElement,
                                      std::span<const BitSet> AMasqueIndisponibilites, bool AOn,
                                      TypeOptionOperationTableau AOption) = 0;

protected:
    ~IServiceDisponibiliteRencontre() = default;
};

struct IServiceRelationClasseSessionRencontre : IInterface {
    TAV_GUID("{C358259E-BC7C-46A3-B2B7-5A7005B48076}")
    virtual TPtr<IResultat>
    CreerTableauEtActualiserRencontres(std::span<const uint32_t> AClasses, uint32_t ANumeroSession,
                                       TypeOptionOperationTableau AOption) = 0;
    virtual void Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession, uint32_t &ANumeroCree) = 0;
    // The link, then the class's meetings for the session by the meeting service.
    virtual void CreerEtActualiserRencontres(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                             uint32_t &ANumeroCree) = 0;
    // The link only: the meetings stay.
    virtual void Supprimer(uint32_t ANumeroRelationClasseSessionRencontre) = 0;
    virtual TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauRelationsClasseSessionRencontre,
                     TypeOptionOperationTableau AOption) = 0;

protected:
    ~IServiceRelationClasseSessionRencontre() = default;
};

struct IServiceRelationSessionRencontreProfSalle : IInterface {
    TAV_GUID("{F67406AD-C152-49B5-B608-6522E4F97182}")
    virtual void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroSalle,
                       uint32_t ANumeroSessionRencontre, uint32_t &ANumeroCree) = 0;
    // One row per teacher and session: an existing one takes the room.
    virtual void AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(
        uint32_t ANumeroProfesseur, uint32_t ANumeroSession, uint32_t ANumeroSalle,
        uint32_t &ANumeroCree) = 0;
    virtual void ModifierSalle(uint32_t ANumeroRelationSessionRencontreProfSalle,
                               uint32_t ANumeroSalle) = 0;
    virtual void Supprimer(uint32_t ANumeroRelationSessionRencontreProfSalle) = 0;
    virtual TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMachs,
                                             TypeOptionOperationTableau AOption) = 0;

protected:
    ~IServiceRelationSessionRencontreProfSalle() = default;
};

struct IServiceRelationRencontreMatiere : IInterface {
    TAV_GUID("{E354D3C8-B8D9-49DB-841B-736EA48D1B97}")
    virtual void CreerSurModele(const TypeRelationRencontreMatiere &ARelationRencontreMatiere,
                                uint32_t &ANumeroCree) = 0;
    virtual void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere,
                       uint32_t &ANumeroCree) = 0;
    virtual void Dupliquer(uint32_t ANumeroRelationRencontreMatiere,
                           uint32_t ANumeroRencontreDest) = 0;
    // Write only a changed value; a protected row is refused.
    virtual void ModifierMatiere(uint32_t ANumeroRelationRencontreMatiere,
                                 uint32_t ANumeroMatiere) = 0;
    virtual void ModifierMatiereUtilisateur(uint32_t ANumeroRelationRencontreMatiere,
                                            uint32_t ANumeroMatiereUtilisateur) = 0;
    virtual TPtr<IResultat>
    ModifierMatiereUtilisateurTableau(std::span<const uint32_t> ATableauRelationsRencontreMatiere,
                                      uint32_t ANumeroMatiereUtilisateur,
                                      TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroRelationRencontreMatiere) = 0;
    virtual TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauRelationsRencontreMatiere,
                     TypeOptionOperationTableau AOption) = 0;
    // The subject leaves every meeting: as the subject a row is about, and as a shown one.
    virtual void NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) = 0;

protected:
    ~IServiceRelationRencontreMatiere() = default;
};

struct IServiceRelationRencontreResponsable : IInterface {
    TAV_GUID("{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}")
    virtual void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable,
                       uint32_t &ANumeroCree) = 0;
    virtual void ModifierResponsable(uint32_t ANumeroRelationRencontreResponsable,
                                     uint32_t ANumeroResponsable) = 0;
    virtual void Supprimer(uint32_t ANumeroRelationRencontreResponsable) = 0;
    virtual TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauRelationsRencontreResponsable,
                     TypeOptionOperationTableau AOption) = 0;

protected:
    ~IServiceRelationRencontreResponsable() = default;
};

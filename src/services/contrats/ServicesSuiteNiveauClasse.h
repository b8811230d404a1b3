#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/notation/AppreciationAnnuelle.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/suivi/InfosLivretScolaireEleve.h"
#include "school/suivi/OrientationEleve.h"
#include "school/types/Note.h"

#include "core/objets/Interface.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// What a class's change of level or of notation genre asks of the services that own the rows
// it carries.

// The links between levels and meta-subjects.
struct IServiceMetaMatieresDuNiveau : IInterface {
    TAV_GUID("{4E1B7A3C-9D25-4F68-B0C1-7A2E5D83F914}")
    virtual void AffecterNiveauALaMetaMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere,
                                              uint32_t &ANumeroCree) = 0;
    virtual void Supprimer(uint32_t ANumeroRelationNiveauMetaMatiere) = 0;

protected:
    ~IServiceMetaMatieresDuNiveau() = default;
};

// A teacher's meta-subject links, dropped and computed again from his services.
struct IServiceMetaMatieresDuProfesseur : IInterface {
    TAV_GUID("{B8D0364F-2C7E-4A19-95F3-6E0C1B4A7D52}")
    virtual void Supprimer(std::span<const uint32_t> ANumerosRelationProfMetaMatiere) = 0;
    virtual void Recalculer(uint32_t ANumeroProfesseur) = 0;

protected:
    ~IServiceMetaMatieresDuProfesseur() = default;
};

struct IServiceAppreciationAnnuelle : IInterface {
    TAV_GUID("{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}")
    virtual void Supprimer(uint32_t ANumeroAppreciationAnnuelle) = 0;
    virtual void Modifier(uint32_t ANumeroAppreciationAnnuelle,
                          TypeAppreciationAnnuelle &AAppreciationAnnuelle) = 0;

protected:
    ~IServiceAppreciationAnnuelle() = default;
};

struct IServiceOrientationEleve : IInterface {
    TAV_GUID("{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}")
    // Brings the stored row to AOrientationEleve's values field by field, each kept coherent
    // with the others; AOrientationEleve is given the row's identifier.
    virtual void Modifier(uint32_t ANumeroOrientationEleve, TypeOrientationEleve &AOrientationEleve,
                          bool AAvecRecuperation) = 0;
    virtual void Supprimer(uint32_t ANumeroOrientationEleve) = 0;

protected:
    ~IServiceOrientationEleve() = default;
};

// A pupil's report-book information rows, one a level.
struct IServiceInfosLivretScolaireEleve : IInterface {
    TAV_GUID("{0E9A4D6B-73C1-4B25-9F80-C5D2A1E73B4F}")
    virtual TPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauInfos,
                                                  uint32_t ANumeroNiveau,
                                                  TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInfos,
                                             TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierSurModele(uint32_t ANumeroInfos, TypeInfosLivretScolaireEleve &AInfos) = 0;
    virtual void Supprimer(uint32_t ANumeroInfos) = 0;

protected:
    ~IServiceInfosLivretScolaireEleve() = default;
};

// A pupil's membership of a teaching service for one period (through its period-service link).
struct IServiceRelationEleveService : IInterface {
    TAV_GUID("{93C5E17A-4B08-4D2F-A6E3-58B0F2C9D71E}")
    virtual void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService,
                       TypeNote ABonus, uint32_t &ANumeroCree) = 0;
    virtual void
    ModifierRelationPeriodeNotationService(uint32_t ANumeroRelationEleveService,
                                           uint32_t ANumeroRelationPeriodeNotationService) = 0;
    virtual void Supprimer(uint32_t ANumeroRelationEleveService) = 0;

protected:
    ~IServiceRelationEleveService() = default;
};

// The competence referentials a class works on, stage by stage.
struct IServiceRelationClassePilierDeCompetence : IInterface {
    TAV_GUID("{27F4C0B9-6E1D-4A53-8B92-D05E3A71C6F8}")
    virtual void Creer(uint32_t ANumeroClasse, TypeGenreReferentiel AGenreReferentiel,
                       uint32_t ANumeroReferentiel, uint32_t ANumeroPalier,
                       uint32_t &ANumeroCree) = 0;
    virtual TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                             TypeOptionOperationTableau AOption) = 0;

protected:
    ~IServiceRelationClassePilierDeCompetence() = default;
};

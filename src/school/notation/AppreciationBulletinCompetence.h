#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/Service.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/PeriodeNotation.h"
#include "school/types/ParamCorpsBulletinCompetence.h"
#include "school/types/TypesBulletin.h"

#include <QString>
#include <cstdint>

// An appreciation of the competence report card, of a pupil or (pupil 0) of the whole class:
// of a pillar with a service, a subject or an element, or of a general kind.
struct TypeAppreciationBulletinCompetence {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroClasse; // required
    uint32_t NumeroPeriodeNotation;
    uint32_t NumeroPilierDeCompetence;
    uint32_t NumeroService;
    uint32_t NumeroMatiere;
    uint32_t NumeroElementPilierDeCompetence;
    TypeAppreciationGenerale TypeApp; // AG_Assiduite also stands for no general kind
    QString Appreciation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAppreciationBulletinCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(NumeroPeriodeNotation), TAV_CHAMP(NumeroPilierDeCompetence),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(NumeroElementPilierDeCompetence), TAV_CHAMP(TypeApp),
                             TAV_CHAMP(Appreciation))

class TXiAppreciationBulletinCompetence_Base
    : public TXiClientServeur<TypeAppreciationBulletinCompetence> {
    TAV_CLASSE_XI(TXiAppreciationBulletinCompetence_Base, TXiClientServeur_)
public:
    TXiAppreciationBulletinCompetence_Base(TXiClasse &AClasses,
                                           TXiElementPilierDeCompetence &AElements,
                                           TXiEleve &AEleves, TXiMatiere &AMatieres,
                                           TXiPeriodeNotation &APeriodes,
                                           TXiPilierDeCompetence &APiliers, TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiElementPilierDeCompetence &FElements;
    TXiEleve &FEleves;
    TXiMatiere &FMatieres;
    TXiPeriodeNotation &FPeriodes;
    TXiPilierDeCompetence &FPiliers;
    TXiService &FServices;
    TIndexComparaison<TypeAppreciationBulletinCompetence> *FIndexCle;
    TIndexComparaison<TypeAppreciationBulletinCompetence> *FIndexServicePeriode;
    TIndexComparaison<TypeAppreciationBulletinCompetence> *FIndexClasse;
    TIndexComparaison<TypeAppreciationBulletinCompetence> *FIndexElement;
    TIndexComparaison<TypeAppreciationBulletinCompetence> *FIndexMatiere;
    TIndexComparaison<TypeAppreciationBulletinCompetence> *FIndexPeriode;
    TIndexComparaison<TypeAppreciationBulletinCompetence> *FIndexPilier;
};

class TXiAppreciationBulletinCompetence : public TXiAppreciationBulletinCompetence_Base {
    TAV_CLASSE_XI(TXiAppreciationBulletinCompetence, TXiAppreciationBulletinCompetence_Base)
public:
    using TypeLigne = TypeAppreciationBulletinCompetence;
    using TXiAppreciationBulletinCompetence_Base::TXiAppreciationBulletinCompetence_Base;

    uint32_t NumeroAppreciationBulletinCompetence(uint32_t AEleve, uint32_t AClasse,
                                                  uint32_t APeriode, uint32_t APilier,
                                                  uint32_t AService, uint32_t AMatiere,
                                                  uint32_t AElement,
                                                  TypeAppreciationGenerale ATypeApp) const;
    // Of kind AG_Assiduite.
    uint32_t NumeroAppreciationBulletinCompetenceSansGenre(uint32_t AEleve, uint32_t AClasse,
                                                           uint32_t APeriode, uint32_t APilier,
                                                           uint32_t AService, uint32_t AMatiere,
                                                           uint32_t AElement) const;
    TCardinalDynArray AppreciationsDeClasse(uint32_t AClasse) const;
    TCardinalDynArray AppreciationsDElementPilier(uint32_t AElement) const;
    TCardinalDynArray AppreciationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray AppreciationsDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray AppreciationsDePeriode(uint32_t APeriode) const;
    TCardinalDynArray AppreciationsDePilier(uint32_t APilier) const;
    TCardinalDynArray AppreciationsDeService(uint32_t AService) const;
    // Of kind AG_Assiduite; empty when the service or the period is 0.
    TCardinalDynArray AppreciationsDeServiceEtPeriode(uint32_t AService, uint32_t APeriode) const;
    bool ExisteAppreciationDeServiceEtPeriode(uint32_t AService, uint32_t APeriode) const;
    // Of kind AG_Assiduite; empty when the service, the period or the class is 0; pupil 0
    // gives the class's.
    TCardinalDynArray AppreciationsDeServicePeriodeClasseEleve(uint32_t AService, uint32_t APeriode,
                                                               uint32_t AClasse,
                                                               uint32_t AEleve) const;
    QString TexteAppreciation(uint32_t ANumero) const;
    // The trimmed texts of that list, blank ones left out, one per line ("\r\n").
    QString TexteAppreciationsDeServicePeriodeClasseEleve(uint32_t AService, uint32_t APeriode,
                                                          uint32_t AClasse, uint32_t AEleve) const;

    // Of a pillar, naming exactly one of service, subject and element.
    static bool EstAppreciationCompetenceValide(const TypeLigne &ARecord);
    static bool EstAppreciationGeneraleValide(const TypeLigne &ARecord);
    static bool EstAppreciationCPEValide(const TypeLigne &ARecord);
    static bool EstAppreciationDeClasseValide(const TypeLigne &ARecord);
    // Whether the record may be stored for a class whose report card has that layout.
    static bool EstAppreciationValide(const TypeLigne &ARecord,
                                      TypeOrdreDAffichageCorpsBulletinCompetence AOrdre);
};

#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/NiveauEquivalenceCE.h"
#include "school/notation/OrigineCreationCompetence.h"

#include <QString>
#include <cstdint>

// A competence of a competence element, in its place among the element's.
struct TypeCompetence {
    uint32_t Ident;
    uint32_t NumeroElementPilierDeCompetence; // required
    int32_t Ordre;                            // unique within the element
    QString Libelle;
    QString IdCompetence; // unique: the official identifier, or a new GUID's text
    QString LibelleLong;  // a competence holding one cannot be changed
    TypeNiveauEquivalenceCE NiveauEquivalenceCE;
    TypeOrigineCreationCompetence OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroElementPilierDeCompetence), TAV_CHAMP(Ordre),
                             TAV_CHAMP(Libelle), TAV_CHAMP(IdCompetence), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(NiveauEquivalenceCE), TAV_CHAMP(OrigineCreation))

class TXiCompetence_Base : public TXiClientServeur<TypeCompetence> {
    TAV_CLASSE_XI(TXiCompetence_Base, TXiClientServeur_)
public:
    explicit TXiCompetence_Base(TXiElementPilierDeCompetence &AElements);

    void DeclarerReferencements() override;

protected:
    TXiElementPilierDeCompetence &FElements;
    TIndexComparaison<TypeCompetence> *FIndexElementOrdre;
    TIndexComparaison<TypeCompetence> *FIndexIdCompetence;
    TIndexComparaison<TypeCompetence> *FIndexOrigine;
    TIndexComparaison<TypeCompetence> *FIndexElementLibelle;
    TIndexComparaison<TypeCompetence> *FIndexElementLibelleSansCasse;
};

class TXiCompetence : public TXiCompetence_Base {
    TAV_CLASSE_XI(TXiCompetence, TXiCompetence_Base)
public:
    using TXiCompetence_Base::TXiCompetence_Base;

    // Any live competence whose long label is empty.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override { return Existe(ANumero); }
    void ValeursParDefautDe(TypeCompetence &ARecord) const override;

    uint32_t CompetenceDElementEtOrdre(uint32_t ANumeroElement, int32_t AOrdre) const;
    uint32_t CompetenceDIdCompetence(const QString &AIdCompetence) const;
    // By Ordre.
    TCardinalDynArray CompetencesDElement(uint32_t ANumeroElement) const;
    // By label ignoring case and accents.
    TCardinalDynArray CompetencesDElementParLibelle(uint32_t ANumeroElement) const;
    TCardinalDynArray CompetencesDElementEtLibelle(uint32_t ANumeroElement, const QString &ALibelle,
                                                   bool ASansCasseNiAccents) const;
    TypeEnsembleCardinal CompetencesDElementDeLibelleExact(uint32_t ANumeroElement,
                                                           const QString &ALibelle) const;
    uint32_t CompetenceBODElementEtLibelle(uint32_t ANumeroElement, const QString &ALibelle) const;
    // The first of that exact label; else the first ignoring case and accents, AUnique
    // telling whether it is the only one; else 0.
    uint32_t CompetenceDElementEtLibelleApprochee(uint32_t ANumeroElement, const QString &ALibelle,
                                                  bool &AUnique) const;
    // 0 when the element has none.
    int32_t OrdreMaxDElement(uint32_t ANumeroElement) const;
    // The defaults, in the element, after its last competence.
    void InitialiserCompetence(TypeCompetence &ACompetence, uint32_t ANumeroElement) const;
    static void NouvelIdCompetence(QString &ATexte);

    uint32_t GetNumeroElementPilier(uint32_t ANumero) const;
    int32_t GetOrdre(uint32_t ANumero) const;
    QString GetIdCompetence(uint32_t ANumero) const;
    TypeReferentiel ReferentielDeCompetence(uint32_t ANumero) const;
    TypeReferentielEtendu ReferentielEtenduDeCompetence(uint32_t ANumero) const;
    uint32_t PalierDeCompetence(uint32_t ANumero) const;
    // The competences of the referential's elements at the level, element after element in
    // Ordre, each element's by Ordre.
    TCardinalDynArray CompetencesDePilierEtPalier(uint32_t ANumeroPilier,
                                                  uint32_t ANumeroPalier) const;
    TCardinalDynArray CompetencesDeReferentielEtPalier(const TypeReferentiel &AReferentiel,
                                                       uint32_t ANumeroPalier) const;
    // Identifiers "2013_IL" followed by a number.
    bool EstCompetence2013IL(uint32_t ANumero) const;
    // The number after "2013_IL"; 0 when it is none.
    int32_t NumeroDIdCompetence2013IL(uint32_t ANumero) const;

    // The competences of each element in turn, each element's in their order.
    TCardinalDynArray CompetencesDesElements(const TCardinalDynArray &AElements) const;

private:
};

#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/OrigineCreationPalier.h"

#include <QString>
#include <cstdint>
#include <span>

// A level of schooling competences are assessed at.
struct TypePalier {
    uint32_t Ident;
    QString Libelle; // unique
    int32_t Ordre;   // unique
    TypeOrigineCreationPalier OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePalier, TAV_CHAMP(Ident), TAV_CHAMP(Libelle), TAV_CHAMP(Ordre),
                             TAV_CHAMP(OrigineCreation))

class TXiPalier_Base : public TXiClientServeur<TypePalier> {
    TAV_CLASSE_XI(TXiPalier_Base, TXiClientServeur_)
public:
    TXiPalier_Base();

    // A national origin once; the user's and customised levels as many times as they come.
    virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypePalier &ARecord) const;

protected:
    TIndexComparaison<TypePalier> *FIndexLibelle;
    TIndexComparaison<TypePalier> *FIndexOrigine;
    TIndexComparaison<TypePalier> *FIndexOrdre;
};

class TXiPalier : public TXiPalier_Base {
    TAV_CLASSE_XI(TXiPalier, TXiPalier_Base)
public:
    // Whether the level exists.
    bool EstModifiable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypePalier &ARecord) const override;

    uint32_t NumeroPalierDeLibelle(const QString &ALibelle) const;
    // 0 for the user's and customised origins.
    uint32_t NumeroPalierDOrigine(TypeOrigineCreationPalier AOrigine) const;
    // The same under the name its later readers use.
    uint32_t PalierDOrigine(TypeOrigineCreationPalier AOrigine) const {
        return NumeroPalierDOrigine(AOrigine);
    }
    uint32_t NumeroPalierDOrdre(int32_t AOrdre) const;
    uint32_t NumeroPalierCycle2() const { return NumeroPalierDOrigine(OCPA_Cycle2); }
    uint32_t NumeroPalierCycle3() const { return NumeroPalierDOrigine(OCPA_Cycle3); }
    uint32_t NumeroPalierCycle4() const { return NumeroPalierDOrigine(OCPA_Cycle4); }
    uint32_t NumeroPalierLycee() const { return NumeroPalierDOrigine(OCPA_Lycee); }
    // The customised level when there is exactly one; else 0.
    uint32_t NumeroPalierPersonnalise() const;

    bool EstPalierCycle2(uint32_t ANumero) const { return EstPalierDOrigine(ANumero, OCPA_Cycle2); }
    bool EstPalierCycle3(uint32_t ANumero) const { return EstPalierDOrigine(ANumero, OCPA_Cycle3); }
    bool EstPalierCycle4(uint32_t ANumero) const { return EstPalierDOrigine(ANumero, OCPA_Cycle4); }
    bool EstPalierLycee(uint32_t ANumero) const { return EstPalierDOrigine(ANumero, OCPA_Lycee); }
    bool EstPalierCycle2A4(uint32_t ANumero) const;
    bool EstPalierCycle3A4OuLycee(uint32_t ANumero) const;
    static bool EstOriginePredefinie(TypeOrigineCreationPalier AOrigine) {
        return EstOriginePalierPredefinie(AOrigine);
    }
    static bool EstOriginePersonnalisee(TypeOrigineCreationPalier AOrigine) {
        return AOrigine == OCPA_Personnalise;
    }
    static bool EstOrigineBacPro(TypeOrigineCreationPalier AOrigine) {
        return AOrigine == OCPA_BacPro;
    }
    static bool EstPalierUtilisateur(const TypePalier &ARecord) {
        return !EstOriginePredefinie(ARecord.OrigineCreation);
    }
    bool EstPalierNonPredefini(uint32_t ANumero) const;
    // The national stages hold the default grids, which are not changed; false for a
    // missing stage.
    bool EstGrilleModifiable(uint32_t ANumero) const;
    // The cycle 4 stage, whose digital-skills sub-items are ranked by the number their Code
    // carries rather than by Ordre.
    bool EstPalierAvecCodesNumeriques(uint32_t ANumero) const {
        return EstPalierDOrigine(ANumero, OCPA_Cycle4);
    }

    int32_t OrdreDePalier(uint32_t ANumero) const;
    TypeOrigineCreationPalier OrigineCreationDePalier(uint32_t ANumero) const;
    QString LibellePalier(uint32_t ANumero) const;
    // By ascending Ordre.
    TCardinalDynArray PaliersParOrdre() const;
    // 0 for an empty table.
    int32_t OrdreMaximum() const;
    // The labels in the array's order, joined by ", "; a missing level leaves its empty
    // label between two separators.
    QString StrLibelles(std::span<const uint32_t> ANumeros) const;

private:
    bool EstPalierDOrigine(uint32_t ANumero, TypeOrigineCreationPalier AOrigine) const;
};

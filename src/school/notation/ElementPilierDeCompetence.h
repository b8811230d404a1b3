#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/OrigineCreationCompetence.h"
#include "school/notation/Palier.h"

#include <QString>
#include <cstdint>

// An item of a referential at a level, in its place among the referential's items there.
struct TypeElementPilierDeCompetence {
    uint32_t Ident;
    TypeGenreReferentiel GenreReferentiel;
    uint32_t NumeroReferentiel; // required, in the table of its genre
    uint32_t NumeroPalier;      // required
    int32_t Ordre;              // unique within (referential, level)
    QString Libelle;
    QString LibelleBulletin; // printed on report cards
    TypeOrigineCreationCompetence OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeElementPilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreReferentiel), TAV_CHAMP(NumeroReferentiel),
                             TAV_CHAMP(NumeroPalier), TAV_CHAMP(Ordre), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleBulletin), TAV_CHAMP(OrigineCreation))

class TXiElementPilierDeCompetence_Base : public TXiClientServeur<TypeElementPilierDeCompetence> {
    TAV_CLASSE_XI(TXiElementPilierDeCompetence_Base, TXiClientServeur_)
public:
    TXiElementPilierDeCompetence_Base(TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers,
                                      TXiPilierDeCompetence &APiliers);

    void DeclarerReferencements() override;

protected:
    TXiMetaMatiere &FMetaMatieres;
    TXiPalier &FPaliers;
    TXiPilierDeCompetence &FPiliers;
    TIndexComparaison<TypeElementPilierDeCompetence> *FIndexOrdre;
    TIndexComparaison<TypeElementPilierDeCompetence> *FIndexLibelle;
    TIndexComparaison<TypeElementPilierDeCompetence> *FIndexLibelleSansCasse;
    TIndexComparaison<TypeElementPilierDeCompetence> *FIndexPalier;
};

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
    TAV_CLASSE_XI(TXiElementPilierDeCompetence, TXiElementPilierDeCompetence_Base)
public:
    using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;

    // Any live element, whatever its origin.
    bool EstModifiable(uint32_t ANumero) const override { return Existe(ANumero); }
    bool EstSupprimable(uint32_t ANumero) const override { return Existe(ANumero); }
    void ValeursParDefautDe(TypeElementPilierDeCompetence &ARecord) const override {
        ViderArticle(&ARecord);
    }

    uint32_t NumeroElementDOrdre(TypeGenreReferentiel AGenre, uint32_t ANumeroReferentiel,
                                 uint32_t APalier, int32_t AOrdre) const;
    // By level, then label ignoring case and accents.
    TCardinalDynArray ElementsDeReferentiel(uint32_t ANumeroReferentiel,
                                            TypeGenreReferentiel AGenre) const;
    TCardinalDynArray ElementsDePalier(uint32_t APalier) const;
    // By Ordre.
    TCardinalDynArray ElementsDeReferentielEtPalier(TypeGenreReferentiel AGenre,
                                                    uint32_t ANumeroReferentiel,
                                                    uint32_t APalier) const;
    TCardinalDynArray ElementsDePilierEtPalier(uint32_t APilier, uint32_t APalier) const {
        return ElementsDeReferentielEtPalier(GR_PilierDeCompetence, APilier, APalier);
    }
    // 0 when the referential has no element at the level.
    int32_t DernierOrdre(TypeGenreReferentiel AGenre, uint32_t ANumeroReferentiel,
                         uint32_t APalier) const;
    TCardinalDynArray ElementsDeLibelle(TypeGenreReferentiel AGenre, uint32_t ANumeroReferentiel,
                                        uint32_t APalier, const QString &ALibelle,
                                        bool AIgnorerCasse) const;
    // The first element of that exact label; else the first ignoring case and accents, with
    // AApproche set when it is the only one; else 0.
    uint32_t NumeroElementDeLibelle(TypeGenreReferentiel AGenre, uint32_t ANumeroReferentiel,
                                    uint32_t APalier, const QString &ALibelle,
                                    bool &AApproche) const;
    // The first of that exact label from the official bulletin.
    uint32_t NumeroElementBODeLibelle(TypeGenreReferentiel AGenre, uint32_t ANumeroReferentiel,
                                      uint32_t APalier, const QString &ALibelle) const;
    QString LibelleBulletinElement(uint32_t ANumero) const;
    int32_t OrdreElement(uint32_t ANumero) const;
    uint32_t PalierDElement(uint32_t ANumero) const;
    // Cleared when absent.
    TypeReferentiel ReferentielDElement(uint32_t ANumero) const;
    TypeReferentielEtendu ReferentielEtenduDElement(uint32_t ANumero) const;
};

#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/classes/OrigineCreationGroupe.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/parametres/ParametresNotation.h"
#include "school/types/GenreNotation.h"

#include <QString>

#include <cstdint>
#include <span>

// A teaching group, a resource of genre Groupe, with its names here and in Dorvane.
struct TypeGroupe {
    uint32_t Ident;
    TypeOrigineCreationGroupe OrigineCreation;
    QString NomTav;     // unique
    QString NomDorvane; // unique
    bool CreeDansTav;
    uint32_t Effectif;
    TColor Couleur;
    bool CreeParRepartition;
    uint32_t NumeroNiveau;  // 0 allowed
    uint32_t NumeroContrat; // 0 allowed
    TypeGenreNotation GenreNotation;
    uint32_t NumeroGroupeGEP; // 0 allowed
    QString NomGroupeGEP;
    bool EstExtrait;
    bool Visible;
    bool MAJAutoDepuisTav;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeGroupe, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(NomTav), TAV_CHAMP(NomDorvane), TAV_CHAMP(CreeDansTav),
                             TAV_CHAMP(Effectif), TAV_CHAMP(Couleur), TAV_CHAMP(CreeParRepartition),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(NumeroContrat),
                             TAV_CHAMP(GenreNotation), TAV_CHAMP(NumeroGroupeGEP),
                             TAV_CHAMP(NomGroupeGEP), TAV_CHAMP(EstExtrait), TAV_CHAMP(Visible),
                             TAV_CHAMP(MAJAutoDepuisTav))

class TXiGroupe_Base : public TXiClientServeur<TypeGroupe> {
    TAV_CLASSE_XI(TXiGroupe_Base, TXiClientServeur_)
public:
    TXiGroupe_Base(const TPtr<TParametresNotation> &ANotation, TXiContrat &AContrats,
                   TXiGroupeGEP &AGroupesGEP, TXiNiveau &ANiveaux);

    void DeclarerReferencements() override;

    // The rows in name order.
    const TIndexComparaison<TypeGroupe> &IndexOrdreNom() const { return *FIndexNomTav; }
    const TIndexComparaison<TypeGroupe> &IndexOrdreNomDorvane() const { return *FIndexNomDorvane; }

protected:
    TPtr<TParametresNotation> FNotation;
    TXiContrat &FContrats;
    TXiGroupeGEP &FGroupesGEP;
    TXiNiveau &FNiveaux;
    TIndexComparaison<TypeGroupe> *FIndexNomTav;
    TIndexComparaison<TypeGroupe> *FIndexNomDorvane;
    // The empty and the history group only, one each.
    TIndexComparaison<TypeGroupe> *FIndexOrigine;
    TIndexComparaison<TypeGroupe> *FIndexExtraitNomTav;
    TIndexComparaison<TypeGroupe> *FIndexVisibleExtraitNomDorvane;
    TIndexComparaison<TypeGroupe> *FIndexGroupeGEP;
    TIndexComparaison<TypeGroupe> *FIndexContrat;
    TIndexComparaison<TypeGroupe> *FIndexNiveau;
};

class TXiGroupe : public TXiGroupe_Base {
    TAV_CLASSE_XI(TXiGroupe, TXiGroupe_Base)
public:
    // The colour of a missing group, a pale yellow.
    static constexpr TColor CouleurParDefaut = 0x99FFFF;

    TXiGroupe(const TPtr<TParametresNotation> &ANotation, TXiContrat &AContrats,
              TXiGroupeGEP &AGroupesGEP, TXiNiveau &ANiveaux)
        : TXiGroupe_Base(ANotation, AContrats, AGroupesGEP, ANiveaux), FGroupeVide(*this) {}

    // The empty group is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // The initial contract and the notation block's periodicity, read at the call.
    void ValeursParDefautDe(TypeGroupe &ARecord) const override;

    // The OCGr_Vide group: left out of the lists and counts.
    uint32_t NumeroGroupeVide() const { return FGroupeVide; }
    void SetNumeroGroupeVide(uint32_t ANumero) { FGroupeVide = ANumero; }

    uint32_t GroupeDeNomTav(const QString &ANom) const;
    uint32_t GroupeDeNomDorvane(const QString &ANom) const;
    // The empty or the history group; 0 for OCGr_Utilisateur.
    uint32_t GroupeDOrigine(TypeOrigineCreationGroupe AOrigine) const;
    TCardinalDynArray GroupesDuContrat(uint32_t AContrat) const;
    TCardinalDynArray GroupesDuGroupeGEP(uint32_t AGroupeGEP) const;
    TCardinalDynArray GroupesDuNiveau(uint32_t ANiveau) const;
    uint32_t GroupeDuGroupeGEP(uint32_t AGroupeGEP) const;

    // NomTav with AEnTav, else NomDorvane.
    QString GetNom(uint32_t AGroupe, bool AEnTav) const;
    uint32_t GetNumeroNiveau(uint32_t AGroupe) const;
    uint32_t GetNumeroGroupeGEP(uint32_t AGroupe) const;
    TypeGenreNotation GetGenreNotation(uint32_t AGroupe) const;
    bool GetMAJAutoDepuisTav(uint32_t AGroupe) const;
    TColor GetCouleur(uint32_t AGroupe) const;
    // The colour all the groups share; CouleurParDefaut with ADifferent when two differ, and
    // without it for no group.
    TColor CouleurCommuneDesGroupes(std::span<const uint32_t> AGroupes, bool &ADifferent) const;
    // "-" for a headcount of 0, empty for a missing group.
    QString ChaineEffectif(uint32_t AGroupe) const;
    bool EstVisible(uint32_t AGroupe) const;
    bool EstExtrait(uint32_t AGroupe) const;
    bool EstCreeParRepartition(uint32_t AGroupe) const;
    bool NiveauUtilise(uint32_t ANiveau) const;

    // The visible extracted groups, by Dorvane name.
    TCardinalDynArray GroupesExtraits() const;
    int32_t NombreGroupesExtraits() const { return int32_t(GroupesExtraits().size()); }
    // Ascending.
    TCardinalDynArray TousLesGroupes() const;
    TCardinalDynArray TousLesGroupesParNomDorvane() const;
    // Less the empty group, in the order of the first name index (NomTav).
    TCardinalDynArray ListeGroupesReels() const;
    int32_t NombreGroupes() const;

    // Each true when a row was written.
    bool SetEstExtrait(uint32_t AGroupe, bool AValeur);
    // With true the extraction becomes exactly the listed groups (invisible ones included);
    // with false they leave it.
    bool ExtraireGroupes(std::span<const uint32_t> AGroupes, bool AValeur);
    // Every visible group.
    bool ExtraireTousLesGroupes(bool AValeur);

    // The name, preceded by as many "_" as needed for no other group to bear it.
    QString NomTavLibre(const QString &ANom, uint32_t AExclu = 0) const;
    // A Dorvane name of at most 20 characters that no other group bears.
    QString NomDorvaneLibre(const QString &ANom, uint32_t AExclu = 0) const;

private:
    // Follows rollbacks; 0 with its row and after Vider.
    TCelluleTransactionnelle FGroupeVide;

    bool NomDorvanePris(const QString &ANom, uint32_t AExclu) const;
};

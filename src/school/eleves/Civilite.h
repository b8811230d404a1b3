#pragma once

#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/OrigineCreationCivilite.h"

#include <QString>
#include <cstdint>

// A form of address of people.
struct TypeCivilite {
    uint32_t Ident;
    TypeOrigineCreationCivilite OrigineCreation;
    QString Nom;     // short form ("M."); unique
    QString Libelle; // full label ("Monsieur")
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCivilite, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom), TAV_CHAMP(Libelle))

class TXiCivilite_Base : public TXiClientServeur<TypeCivilite> {
    TAV_CLASSE_XI(TXiCivilite_Base, TXiClientServeur_)
public:
    TXiCivilite_Base();

protected:
    TIndexComparaison<TypeCivilite> *FIndexNom;
    // The predefined rows only, one per origin.
    TIndexComparaison<TypeCivilite> *FIndexOrigine;
    TIndexComparaison<TypeCivilite> *FIndexNomSansCasse;
    TIndexComparaison<TypeCivilite> *FIndexLibelle;
};

class TXiCivilite : public TXiCivilite_Base {
    TAV_CLASSE_XI(TXiCivilite, TXiCivilite_Base)
public:
    TXiCivilite() : FProtegees(*this) {}

    // A protected civility is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypeCivilite &ARecord) const override;

    uint32_t CiviliteDeNom(const QString &ANom) const;
    // With AApproche, case and accents ignored.
    uint32_t TrouverCiviliteParNom(const QString &ANom, bool AApproche) const;
    // 0 for OCC_Utilisateur.
    uint32_t CivilitePredefinie(TypeOrigineCreationCivilite AOrigine) const;
    // The predefined origin whose short form is ATexte, trimmed and case ignored;
    // OCC_Utilisateur for any other text.
    static TypeOrigineCreationCivilite OrigineCreationDeNom(const QString &ATexte);
    QString GetNom(uint32_t ACivilite) const;

    void ProtegerCivilite(uint32_t ACivilite) { FProtegees.Add(ACivilite); }
    bool EstProtegee(uint32_t ACivilite) const { return FProtegees.Contains(ACivilite); }

private:
    // Follows rollbacks; emptied by Vider.
    TEnsembleNumerosArticles FProtegees;
};

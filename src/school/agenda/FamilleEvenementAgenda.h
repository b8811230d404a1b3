#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>
#include <span>

// Who made an agenda family: a user, or the establishment (its own family, at most one).
enum TypeOrigineCreationFamilleEvenementAgenda : uint8_t { OCFEA_Utilisateur, OCFEA_Etablissement };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationFamilleEvenementAgenda, u"OCFEA_Utilisateur",
                          u"OCFEA_Etablissement")

// A category of agenda events, with the colour they are drawn in.
struct TypeFamilleEvenementAgenda {
    uint32_t Ident;
    TypeOrigineCreationFamilleEvenementAgenda OrigineCreation;
    QString Libelle; // unique
    TColor Couleur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFamilleEvenementAgenda, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(Couleur))

class TXiFamilleEvenementAgenda_Base : public TXiClientServeur<TypeFamilleEvenementAgenda> {
    TAV_CLASSE_XI(TXiFamilleEvenementAgenda_Base, TXiClientServeur_)
public:
    TXiFamilleEvenementAgenda_Base();

    virtual TypeModeIndexation
    EstIndexeeParOrigine(const TypeFamilleEvenementAgenda &ARecord) const = 0;

protected:
    TIndexComparaison<TypeFamilleEvenementAgenda> *FIndexLibelle; // unique
    // The establishment's family alone; user families are left out.
    TIndexComparaison<TypeFamilleEvenementAgenda> *FIndexOrigine;
};

class TXiFamilleEvenementAgenda : public TXiFamilleEvenementAgenda_Base {
    TAV_CLASSE_XI(TXiFamilleEvenementAgenda, TXiFamilleEvenementAgenda_Base)
public:
    using TXiFamilleEvenementAgenda_Base::TXiFamilleEvenementAgenda_Base;

    // Colours of the agenda: a family's default, and what the agenda draws beside the
    // families (councils, supervised punishments, meetings, one's own courses, holidays).
    static constexpr TColor CouleurParDefaut() { return 0xF0CAA6; }
    static constexpr TColor CouleurConseilsDeClasse() { return 0xEEEEAF; }
    static constexpr TColor CouleurPunitionsSurveillees() { return 0x98FB98; }
    static constexpr TColor CouleurRencontresParentsProfs() { return 0xAAE8EE; }
    static constexpr TColor CouleurMesCours() { return 0x00A5FF; }
    static constexpr TColor CouleurJoursFeries() { return 0xD6CCFF; }

    TypeModeIndexation
    EstIndexeeParOrigine(const TypeFamilleEvenementAgenda &ARecord) const override;
    void ValeursParDefautDe(TypeFamilleEvenementAgenda &ARecord) const override;
    // Only an existing user family: the establishment's is fixed.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    QString LibelleDeFamille(uint32_t AFamille) const;
    TColor CouleurDeFamille(uint32_t AFamille) const;
    // 0 for the user's origin, or when no family has that origin.
    uint32_t PremiereFamilleDOrigine(TypeOrigineCreationFamilleEvenementAgenda AOrigine) const;
    uint32_t NumeroFamilleEtablissement() const {
        return PremiereFamilleDOrigine(OCFEA_Etablissement);
    }
    // The labels in label order, absent families and empty labels left out.
    QString StrLibelles(std::span<const uint32_t> AFamilles, const QString &ASeparateur) const;
};

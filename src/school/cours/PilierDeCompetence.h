#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/GenrePilierDeCompetence.h"
#include "school/cours/OrigineCreationPilier.h"

#include <QString>
#include <cstdint>

// A domain of competences subject families are attached to: one of the common base's, or
// another identified by its national code.
struct TypePilierDeCompetence {
    uint32_t Ident;
    TypeOrigineCreationPilier OrigineCreation;
    QString Code; // unique
    QString Libelle;
    int32_t Ordre; // display rank; unique
    TypeGenrePilierDeCompetence Genre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePilierDeCompetence, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(Ordre),
                             TAV_CHAMP(Genre))

class TXiPilierDeCompetence_Base : public TXiClientServeur<TypePilierDeCompetence> {
    TAV_CLASSE_XI(TXiPilierDeCompetence_Base, TXiClientServeur_)
public:
    TXiPilierDeCompetence_Base();

protected:
    TIndexComparaison<TypePilierDeCompetence> *FIndexCode;
    TIndexComparaison<TypePilierDeCompetence> *FIndexCodeLibelle;
    TIndexComparaison<TypePilierDeCompetence> *FIndexLibelle;
    TIndexComparaison<TypePilierDeCompetence> *FIndexOrdre;
    // The predefined pillars, one per origin; user rows and OCPIL_ANCIEN left out.
    TIndexComparaison<TypePilierDeCompetence> *FIndexOrigine;
    TIndexComparaison<TypePilierDeCompetence> *FIndexCodeSansCasse;
    TIndexComparaison<TypePilierDeCompetence> *FIndexGenreOrdre;
};

// No pillar is protected: none of its operations refuses anything.
class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
    TAV_CLASSE_XI(TXiPilierDeCompetence, TXiPilierDeCompetence_Base)
public:
    void ValeursParDefautDe(TypePilierDeCompetence &ARecord) const override;

    uint32_t NumeroDeOrdre(int32_t AOrdre) const;
    // 0 for an origin the origin key leaves out.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationPilier AOrigine) const;
    // With AApproche, case and accents ignored.
    uint32_t TrouverNumero(const QString &ACode, bool AApproche) const;
    int32_t GetOrdre(uint32_t ANumero) const;
    TypeGenrePilierDeCompetence GetGenre(uint32_t ANumero) const;
    TypeOrigineCreationPilier OrigineCreation(uint32_t ANumero) const;
    QString CodeDomaineSocle(uint32_t ANumero) const;
    uint32_t NumeroPilierINFCOM() const { return NumeroDeOrigineCreation(OCPIL_INFCOM); }
    bool EstPilierINFCOM(uint32_t ANumero) const;
    // In rank order.
    TypeListeCardinal PiliersDeGenre(TypeGenrePilierDeCompetence AGenre) const;
    TypeListeCardinal PiliersLVE() const { return PiliersDeGenre(TGPC_LVE); }
    bool EstPilierLVE(uint32_t ANumero) const;
    // A live user row, or a former one unless AExclureAnciens.
    bool EstPilierUtilisateur(uint32_t ANumero, bool AExclureAnciens) const;
    // In rank order.
    TypeListeCardinal PiliersUtilisateur(bool AExclureAnciens) const;
    TCardinalDynArray NumerosParOrdre() const;
    // The highest rank; 0 for an empty table.
    int32_t OrdreMaximal() const;
    TCardinalDynArray PiliersDeLibelle(const QString &ALibelle) const;
};

#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"

#include <cstdint>
#include <span>

// A class council: the course of status ConseilDeClasse planned in a session, its place
// and duration counted in session places.
struct TypeConseilDeClasse {
    uint32_t Ident;
    uint32_t NumeroSession; // required
    uint32_t NumeroCours;   // required; a course has at most one council
    TColor CouleurConseil;
    bool EstExtrait; // in the current extraction of councils
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeConseilDeClasse, TAV_CHAMP(Ident), TAV_CHAMP(NumeroSession),
                             TAV_CHAMP(NumeroCours), TAV_CHAMP(CouleurConseil),
                             TAV_CHAMP(EstExtrait))

class TXiConseilDeClasse_Base : public TXiClientServeur<TypeConseilDeClasse> {
    TAV_CLASSE_XI(TXiConseilDeClasse_Base, TXiClientServeur_)
public:
    TXiConseilDeClasse_Base(TXiCours &ACours, TXiSessionConseil &ASessions);

    void DeclarerReferencements() override;

protected:
    TXiCours &FCours;
    TXiSessionConseil &FSessions;
    TIndexComparaison<TypeConseilDeClasse> *FIndexSessionCours;
    TIndexComparaison<TypeConseilDeClasse> *FIndexCours;
    TIndexComparaison<TypeConseilDeClasse> *FIndexSessionExtrait; // extracted first
};

// An absent council answers the neutral value.
class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
    TAV_CLASSE_XI(TXiConseilDeClasse, TXiConseilDeClasse_Base)
public:
    // The button-face system colour: a council without a colour of its own.
    static constexpr TColor CouleurParDefaut = TColor(0xFF00000F);

    using TXiConseilDeClasse_Base::TXiConseilDeClasse_Base;

    void ValeursParDefautDe(TypeConseilDeClasse &ARecord) const override;

    uint32_t ConseilDuCours(uint32_t ACours) const;
    // Extracted councils first.
    TCardinalDynArray ConseilsDeLaSession(uint32_t ASession) const;
    // Session after session.
    TypeListeCardinal ConseilsDesSessions(std::span<const uint32_t> ASessions) const;
    int32_t NombreConseilsDeLaSession(uint32_t ASession) const;
    int32_t NombreConseilsDesSessions(std::span<const uint32_t> ASessions) const;
    TypeListeCardinal ConseilsExtraitsDeLaSession(uint32_t ASession) const;
    int32_t NombreConseilsExtraitsDeLaSession(uint32_t ASession) const;
    int32_t NombreConseilsExtraitsDesSessions(std::span<const uint32_t> ASessions) const;
    // The courses of the extracted councils that are not placed.
    TypeListeCardinal CoursEnEchecDesConseilsExtraits(uint32_t ASession) const;
    uint32_t GetNumeroSession(uint32_t AConseil) const;
    uint32_t GetNumeroCours(uint32_t AConseil) const;
    void GetSessionEtCours(uint32_t AConseil, uint32_t &ASession, uint32_t &ACours) const;
    TColor GetCouleurConseil(uint32_t AConseil) const;
    TypeEnsembleCardinal SessionsDesConseils(std::span<const uint32_t> AConseils) const;
    // Without 0.
    TypeEnsembleCardinal CoursDesConseils(std::span<const uint32_t> AConseils) const;
};

#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "school/types/DroitDeTav.h"
#include "school/types/FournisseurAccesDroitDe.h"

#include <span>

class TDroitDeTav;

// The timetable application's answer to the grids' access questions: each question becomes
// one of the rights questions of its owner, and for lists of resources the resources refused
// are returned. Owned by the rights object, which frees it; subscribed to the invoker of
// IFournisseurAccesDroitDe of the global event hub, when one is registered, for its life.
class TFournisseurAccesDroitDeTav : public TObjetInterfacable, public IFournisseurAccesDroitDe {
    TAV_INTERFACES(TFournisseurAccesDroitDeTav, TObjetInterfacable, IFournisseurAccesDroitDe)
    TAV_CLASSE(TFournisseurAccesDroitDeTav, TObjetInterfacable)
public:
    explicit TFournisseurAccesDroitDeTav(TDroitDeTav &ADroit);
    void AfterConstruction() override;
    void Destroy() override;

    void EstPossibleSurPourDeQuoi(TypeDroitSurAcces ASur, TypeDroitPourAcces APour,
                                  TypeDroitDeAcces ADe, TypeDroitQuoiAcces AQuoi, bool &AGere,
                                  bool &ACptr, uint32_t ANo,
                                  std::span<const TypeRessourceEx> ARessourcesEx,
                                  TypeRessourceExDynArray &ARessourcesExHorsCptr) override;
    void EstPossibleSurPourDeQuoiNumeros(TypeDroitSurAcces ASur, TypeDroitPourAcces APour,
                                         TypeDroitDeAcces ADe, TypeDroitQuoiAcces AQuoi,
                                         bool &AGere, bool &ACptr, uint32_t ANo,
                                         std::span<const uint32_t> ANumeros,
                                         TCardinalDynArray &ANumerosHorsCptr) override;

private:
    using TRessources = std::span<const TypeRessourceEx>;
    // Resource checks; each puts the refused resources into AHors.
    bool ControleParGenre(TRessources ARessources, uint32_t AMasque, uint8_t AQuoi, uint8_t AAction,
                          TypeRessourceExDynArray &AHors);
    bool ControleParGenreGroupesSalles(TRessources ARessources, uint32_t AMasque, uint8_t AQuoi,
                                       uint8_t AAction, bool ASalles, bool AGarder,
                                       TypeRessourceExDynArray &AHors);
    bool ControleDUnGenre(TRessources ARessources, uint8_t AQuoi, uint8_t AAction,
                          TypeGenreRessourceEx AGenre, TypeRessourceExDynArray &AHors);
    // As ControleDUnGenre; for parents, those who meet the connected teacher in the session
    // ASession are asked as his own.
    bool ControleParents(TRessources ARessources, uint8_t AQuoi, uint8_t AAction,
                         TypeGenreRessourceEx AGenre, uint32_t ASession,
                         TypeRessourceExDynArray &AHors);
    bool CoursPropre(uint8_t AQuoi, uint32_t ANo);
    bool SalleDansGroupe(uint32_t ASalle) const;
    uint32_t ClasseDePartie(uint32_t APartie) const;
    bool RegleAnnuelleParGenre(TypeDroitPourAcces APour, TypeDroitDeAcces ADe,
                               TRessources ARessources, bool &ACptr,
                               TypeRessourceExDynArray &AHors);

    TDroitDeTav &FDroit;
    bool FAbonne = false;
};

#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <cstdint>
#include <functional>

class TXiEleve;
class TXiResponsable;

// The private identifiers (IdPrv) of pupils and guardians that the exchanges with the
// national pupil database use: valid 0 to 99999, empty $FFFFFFFF, shifted (a valid value
// plus 100000) in between. A person keeps a value and its shifted form: a value is free for
// him when nobody else holds it or its shifted form.
class TRequetesSconet : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSconet, TRequetesViVUR)
public:
    static constexpr uint32_t IdPrvVide = 0xFFFFFFFFu;
    static constexpr uint32_t DecalageIdPrv = 100000;
    // A number in 0..99999.
    using TTirage = std::function<uint32_t()>;

    // Draws through TCustomCodage::TirageUniforme, whose source the tests can fix.
    TRequetesSconet(TXiResponsable &AResponsables, TXiEleve &AEleves);

    // The tests give a fixed sequence.
    void DefinirTirage(TTirage ATirage) { FTirage = std::move(ATirage); }

    static bool EstIdPrvValide(uint32_t AId) { return AId <= 99999; }
    static bool EstIdPrvVide(uint32_t AId) { return AId == IdPrvVide; }
    static bool EstIdPrvDecale(uint32_t AId) { return AId > 99999 && AId < IdPrvVide; }
    static uint32_t IdPrvDecale(uint32_t AId);
    static uint32_t IdPrvBascule(uint32_t AId);

    // With AStrict a shifted value is never free.
    bool EstIdPrvLibreResponsable(uint32_t AId, uint32_t AResponsable, bool AStrict) const;
    bool EstIdPrvLibreEleve(uint32_t AId, uint32_t AEleve, bool AStrict) const;
    // The identifier to give the person: his own valid one (ADejaAttribue true), else his
    // own brought back or his Ident when free, else a free drawn value, else the empty
    // value (ADejaAttribue false: the caller stores it). A missing person gives the empty
    // value and leaves ADejaAttribue.
    uint32_t IdPrvDeResponsable(uint32_t AResponsable, bool &ADejaAttribue) const;
    uint32_t IdPrvDeEleve(uint32_t AEleve, bool &ADejaAttribue) const;

private:
    using TDetenteur = std::function<bool(uint32_t AId)>;
    // ADetenuParAutre: whether someone other than the person holds exactly that value.
    static bool EstLibre(uint32_t AId, bool AStrict, const TDetenteur &ADetenuParAutre);
    uint32_t IdPrvDe(bool AExiste, uint32_t AIdPrv, uint32_t AIdent, bool &ADejaAttribue,
                     const TDetenteur &ADetenuParAutre) const;
    TDetenteur DetenuParAutreResponsable(uint32_t AResponsable) const;
    TDetenteur DetenuParAutreEleve(uint32_t AEleve) const;

    TXiResponsable &FResponsables;
    TXiEleve &FEleves;
    TTirage FTirage;
};

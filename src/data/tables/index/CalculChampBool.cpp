#include "data/tables/index/CalculChampBool.h"

#include "core/types/InfoChamp.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/index/ChampTri.h"
#include "data/tables/index/FiltreChampBool.h"

#include <utility>

namespace {

class TCalculChampBoolXi : public TChampCalculeXi, public IMajChampBool {
    TAV_INTERFACES(TCalculChampBoolXi, TChampCalculeXi, IMajChampBool)

public:
    TCalculChampBoolXi(TCustomXi &ATable, int32_t AOffset, int32_t AOffsetParent,
                       TCalculChampBool ACalcul)
        : TChampCalculeXi(ATable, AOffset, AOffsetParent), FCalcul(std::move(ACalcul)) {}

    void Calculer() override {
        TCustomXi *t = Table();
        if (!t) return;
        TTampon tampon(*t);
        for (uint32_t n : OrdreArborescent({})) {
            const auto *record = static_cast<const uint8_t *>(t->Contenu(n));
            const bool valeur = FCalcul(n, record);
            if ((record[Offset()] != 0) != valeur)
                tampon.Ecrire(n, Offset(), &valeur, sizeof valeur);
        }
    }

private:
    TCalculChampBool FCalcul;
};

} // namespace

TPtr<IMajChampBool> CreerCalculChampBool(TCustomXi &ATable, const QString &AChamp,
                                         TCalculChampBool ACalcul) {
    const TInfoChamp *c = ChampDeclare(ATable, AChamp, TypeChampDeclare::cdBooleen);
    return TChampCalculeXi::Confier<IMajChampBool>(
        Creer<TCalculChampBoolXi>(ATable, c->FOffset, -1, std::move(ACalcul)));
}

TPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi &ATable, const QString &AChamp,
                                                    const QString &AChampParent,
                                                    TCalculChampBool ACalcul) {
    const TInfoChamp *c = ChampDeclare(ATable, AChamp, TypeChampDeclare::cdBooleen);
    const TInfoChamp *parent = ChampDeclare(ATable, AChampParent, TypeChampDeclare::cdEntier);
    return TChampCalculeXi::Confier<IMajChampBool>(
        Creer<TCalculChampBoolXi>(ATable, c->FOffset, parent->FOffset, std::move(ACalcul)));
}

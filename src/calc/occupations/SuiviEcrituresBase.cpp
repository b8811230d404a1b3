/*
 * Puts one hook on each table of a base and turns row changes into increments of two counters,
 * which readers compare with the values they kept. The hook of the course table also compares the
 * old and the new record, so that a change of placement fields alone leaves the structure count as
 * it was. The constructor sets the hooks, so the tables followed are those the base lists at that
 * moment. DeBase is the way in: it finds the tracker or makes and registers it.
 */
#include "calc/occupations/SuiviEcrituresBase.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include <cstring>
#include <type_traits>

namespace {

using TCompteursEcritures = TSuiviEcrituresBase::TCompteurs;

class TAccrocheSuiviEcritures : public TAccrocheXi {
public:
    explicit TAccrocheSuiviEcritures(std::shared_ptr<TCompteursEcritures> ACompteurs)
        : FCompteurs(std::move(ACompteurs)) {}

    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t, const void *) override { Tout(); }
    bool AccepterModification(uint32_t, const void *, const void *) override { return true; }
    // The old and new records are at hand together only here, so the choice between the counters
    // is made before the write and ApresModification has nothing left to count.
    void AvantModification(uint32_t, const void *AAncien, const void *ANouveau) override {
        ++FCompteurs->Ecritures;
        if (!SeulementDeplace(AAncien, ANouveau)) ++FCompteurs->Structure;
    }
    void ApresModification(uint32_t, const void *) override {}
    void Suppression(uint32_t, const void *) override { Tout(); }
    void Vidage() override { Tout(); }
    // A record written back was told AvantModification first; a row brought back is new.
    void ApresRestauration(uint32_t, const void *, bool ANouvelle) override {
        if (ANouvelle) Tout();
    }

protected:
    virtual bool SeulementDeplace(const void *, const void *) const { return false; }
    void Tout() {
        ++FCompteurs->Ecritures;
        ++FCompteurs->Structure;
    }

    std::shared_ptr<TCompteursEcritures> FCompteurs;
};

// A course whose record differs from the old one only by the fields a placement writes.
class TAccrocheSuiviCours : public TAccrocheSuiviEcritures {
public:
    using TAccrocheSuiviEcritures::TAccrocheSuiviEcritures;

protected:
    bool SeulementDeplace(const void *AAncien, const void *ANouveau) const override {
        static_assert(std::is_trivially_copyable_v<TypeCours>);
        const auto &nouveau = *static_cast<const TypeCours *>(ANouveau);
        TypeCours c;
        // Copying bytes rather than assigning carries the padding over too, which the byte
        // comparison below reads. The placement fields are then taken from the new record, so
        // whatever still differs is another field.
        std::memcpy(&c, AAncien, sizeof(TypeCours));
        c.Place = nouveau.Place;
        c.Etat = nouveau.Etat;
        c.AnciennePlace = nouveau.AnciennePlace;
        c.RaisonEchec = nouveau.RaisonEchec;
        c.PlaceMiseEnAttente = nouveau.PlaceMiseEnAttente;
        c.DernierePlaceConnue = nouveau.DernierePlaceConnue;
        // Bytes, padding included: a difference there only counts one change too many.
        return std::memcmp(&c, &nouveau, sizeof(TypeCours)) == 0;
    }
};

} // namespace

TSuiviEcrituresBase::TSuiviEcrituresBase(TBaseViVur &ABase)
    : TObjetInterfacable(false), FCompteurs(std::make_shared<TCompteurs>()) {
    for (const auto &t : ABase.ListeTables()) {
        if (!t) continue;
        if (t.get() == ABase.XiCours)
            t->AjouterAccrochePossedee(std::make_unique<TAccrocheSuiviCours>(FCompteurs));
        else
            t->AjouterAccrochePossedee(std::make_unique<TAccrocheSuiviEcritures>(FCompteurs));
    }
}

TSuiviEcrituresBase &TSuiviEcrituresBase::DeBase(TBaseViVur &ABase) {
    // A registered tracker is returned as it is; making another would hook the tables a second
    // time.
    if (auto *s = ABase.Get<TSuiviEcrituresBase>(true)) return *s;
    auto *s = new TSuiviEcrituresBase(ABase);
    s->AfterConstruction();
    ABase.EnregistrerObjet(ClassType(), s, true);
    return *s;
}

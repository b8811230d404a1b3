/*
 * Gives the rooms of a school base a stored form, converting between the in-memory record and a
 * flat one. Constructing TSallesStockees ties its stored base to the caller's base; CreerNetXis
 * registers the SALLE table, whose converter copies fields each way and looks sites up in that
 * same school base. Identifier, name, capacity and site cross; other fields of a room are left
 * alone.
 */
#include "services/support/SallesStockees.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"

#include "data/net/NetXiTransType.h"

#include <QString>

namespace {

struct TypeNetSalleEssai {
    uint32_t Ident;
    QString Nom;
    uint32_t Capacite;
    uint32_t IdentSite;
};

} // namespace

TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSalleEssai, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Capacite), TAV_CHAMP(IdentSite))

namespace {

class TNetSalleEssai : public TNetXiTransType<TypeSalle, TypeNetSalleEssai> {
    TAV_CLASSE(TNetSalleEssai, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    TXiClientServeur_ *Sites() const { return static_cast<TBaseViVur *>(BaseXi())->XiSite; }
    void ConvertirDepuisNet(TPtr<IErreur> &E, const TypeNetSalleEssai &N, TypeSalle &A,
                            uint8_t) override {
        A.Ident = N.Ident;
        A.Nom = N.Nom;
        A.Capacite = N.Capacite;
        // Reading turns the stored site identifier into a row number of this base.
        // ConvertirVersNet does the reverse, and both must use the same table, Sites(), for a site
        // to come back unchanged.
        A.NumeroSite = TraduireIdentEnNumero(Sites(), N.IdentSite, false, this, E);
    }
    void ConvertirVersNet(TPtr<IErreur> &E, const TypeSalle &A, TypeNetSalleEssai &N, uint8_t,
                          uint32_t) override {
        N.Ident = A.Ident;
        N.Nom = A.Nom;
        N.Capacite = A.Capacite;
        N.IdentSite = TraduireNumeroEnIdent(Sites(), A.NumeroSite, false, this, E);
    }
};

} // namespace

void TNetBaseSallesEssai::CreerNetXis() {
    TNetBase::CreerNetXis();
    Salles = CreerNetTable(ClasseNetXi<TNetSalleEssai>(), TXiSalle::ClassType(),
                           QStringLiteral("SALLE"), {}, 30, 0, false);
}

TSallesStockees::TSallesStockees(TBaseViVur &ABase) {
    Net->AffecterBaseXi(&ABase);
    Net->SetVersionBase(TNetBase::VersionProgramme());
}

TSallesStockees::~TSallesStockees() { Net->Free(); }

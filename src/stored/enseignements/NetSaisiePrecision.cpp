/*
 * Converts precision entries between their saved form, which points at other tables by identifier,
 * and their in-memory form, which points at them by row number. Both conversions find the
 * referenced tables through the base attached to the net table, and hand null on as the table when
 * there is no base. Plain values such as the group index, the form and the domain are copied
 * unchanged. The factory at the end ties the converter to its table name and to the base versions
 * that hold it.
 */
#include "stored/enseignements/NetSaisiePrecision.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// Takes a pointer to member, so one helper serves tables of different types. Without an attached
// base the member is not dereferenced and the result is a null table.
template <class TXi> TXi *TableEcole(const TNetViVur &ATable, TXi *TBaseViVur::*AMembre) {
    return ATable.BaseViVur() ? ATable.BaseViVur()->*AMembre : nullptr;
}

// The identifier of a row, 0 when there is none.
uint32_t IdentOuZero(const TXiClientServeur_ *ATable, uint32_t ANumero) {
    // Both tests come before the lookup: number 0 means no row, and a null table cannot be asked.
    return ATable && ANumero ? ATable->IdentDeNumero(ANumero) : 0;
}

} // namespace

// The references become row numbers of the tables currently in the base, so those tables must
// already hold their rows when this runs.
void TNetSaisiePrecision::ConvertirDepuisNet(TPtr<IErreur> &E, const TypeNetSaisiePrecision &N,
                                             TypeSaisiePrecision &A, uint8_t) {
    const TNetViVur &T = *this;
    // Shares the error list and the current table among all the lookups, leaving only the table,
    // the identifier and the required flag to vary.
    auto lire = [&](const TXiClientServeur_ *ATable, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ATable, AIdent, AObligatoire, this, E);
    };
    A.Ident = N.Ident;
    A.NumeroRelationCoursRessource = lire(TableEcole(T, &TBaseViVur::XiRelationCoursRessource),
                                          N.IdentRelationCoursRessource, true);
    A.IndiceGroupePrecision = N.IndiceGroupePrecision;
    A.FormePrecision = N.FormePrecision;
    // The one lookup passed as not required: an entry may impose no partition.
    A.NumeroPartitionImposee =
        lire(TableEcole(T, &TBaseViVur::XiPartition), N.IdentPartitionImposee, false);
    A.PartitionPredefinie = N.PartitionPredefinie;
    A.NumeroMatierePrecisee =
        lire(TableEcole(T, &TBaseViVur::XiMatiere), N.IdentMatierePrecisee, true);
    A.NumeroAlternancePrecisee =
        lire(TableEcole(T, &TBaseViVur::XiAlternance), N.IdentAlternancePrecisee, true);
    A.NumeroPonderationPrecisee =
        lire(TableEcole(T, &TBaseViVur::XiPonderation), N.IdentPonderationPrecisee, true);
    A.DomainePrecise = N.DomainePrecise;
    A.NomGroupePrecise = N.NomGroupePrecise;
}

// Stricter on one reference only: the course-resource relation goes through the translation that
// can report an error, while the other four use IdentOuZero, which has no access to the error
// list.
void TNetSaisiePrecision::ConvertirVersNet(TPtr<IErreur> &E, const TypeSaisiePrecision &A,
                                           TypeNetSaisiePrecision &N, uint8_t, uint32_t) {
    const TNetViVur &T = *this;
    N.Ident = A.Ident;
    N.IdentRelationCoursRessource =
        TraduireNumeroEnIdent(TableEcole(T, &TBaseViVur::XiRelationCoursRessource),
                              A.NumeroRelationCoursRessource, true, this, E);
    N.IndiceGroupePrecision = A.IndiceGroupePrecision;
    N.FormePrecision = A.FormePrecision;
    // For example, partition number 0 is written as identifier 0 without any lookup, and number 5
    // is written as the identifier the table gives for row 5.
    N.IdentPartitionImposee =
        IdentOuZero(TableEcole(T, &TBaseViVur::XiPartition), A.NumeroPartitionImposee);
    N.PartitionPredefinie = A.PartitionPredefinie;
    N.IdentMatierePrecisee =
        IdentOuZero(TableEcole(T, &TBaseViVur::XiMatiere), A.NumeroMatierePrecisee);
    N.IdentAlternancePrecisee =
        IdentOuZero(TableEcole(T, &TBaseViVur::XiAlternance), A.NumeroAlternancePrecisee);
    N.IdentPonderationPrecisee =
        IdentOuZero(TableEcole(T, &TBaseViVur::XiPonderation), A.NumeroPonderationPrecisee);
    N.DomainePrecise = A.DomainePrecise;
    N.NomGroupePrecise = A.NomGroupePrecise;
}

TNetXi *TInstanciateurSaisiePrecision::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetSaisiePrecision>(), TXiSaisiePrecision::ClassType(),
        QStringLiteral("SAISIEPRECISION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}

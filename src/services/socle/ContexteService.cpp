/*
 * Finds the base and its tables from the context of a formatter, and converts row numbers to
 * persistent identifiers and back. Lookups build on one another: object by name, then base, then
 * table by class name.
 */
#include "services/socle/ContexteService.h"

#include "data/base/BaseXi.h"
#include "data/net/InterfacesFichierNet.h"
#include "data/tables/references/XiClientServeur.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ContexteService, RS_TableIntrouvable, "Table %s introuvable dans la base du contexte")

TObjetInterfacable *ObjetDuContexte(IFormatter *AFormateur, const QString &ANom) {
    if (!AFormateur) return nullptr;
    const TPtr<IContexteSerialisation> contexte =
        Interroger<IContexteSerialisation>(AFormateur->GetContexte());
    if (!contexte) return nullptr;
    // The context signals an unknown name by EListError; only that exception becomes a null
    // result, others go through.
    try {
        return contexte->GetObjet(ANom);
    } catch (const EListError &) {
        return nullptr;
    }
}

TBaseXi *BaseDuContexte(IFormatter *AFormateur) {
    // The cast also gives null when the object registered under that name is not a base.
    return dynamic_cast<TBaseXi *>(ObjetDuContexte(AFormateur, QStringLiteral("BaseXi")));
}

TXiClientServeur_ *TableDeNom(const TBaseXi *ABase, const QString &ANom) {
    if (!ABase || ANom.isEmpty()) return nullptr;
    // Compares exact class names in list order and stops at the first match.
    for (const auto &t : ABase->ListeTables())
        if (t->NomClasse() == ANom) return t.get();
    return nullptr;
}

TXiClientServeur_ *TableDuContexte(IFormatter *AFormateur, const QString &ANom) {
    TXiClientServeur_ *t = TableDeNom(BaseDuContexte(AFormateur), ANom);
    if (!t)
        throw EListError(
            Format(ChargerChaineRessourceTraduite(ContexteService_RS_TableIntrouvable), ANom));
    return t;
}

// 0 is returned before any lookup, as it names no row that the strict conversion could find.
uint32_t IdentDeNumeroCS(const TXiClientServeur_ *ATable, uint32_t ANumero) {
    return ATable && ANumero != 0 ? ATable->IdentDeNumeroObligatoire(ANumero) : ANumero;
}

uint32_t NumeroDeIdentCS(const TXiClientServeur_ *ATable, uint32_t AIdent) {
    return ATable && AIdent != 0 ? ATable->NumeroDeIdentObligatoire(AIdent) : AIdent;
}

void EcrireTableCS(IFormatter *AFormateur, const TXiClientServeur_ *ATable) {
    AFormateur->WriteString(ATable ? ATable->NomClasse() : QString());
}

TXiClientServeur_ *LireTableCS(IFormatter *AFormateur) {
    const QString nom = AFormateur->ReadString();
    // Only the empty name means no table; a name that is not found raises.
    return nom.isEmpty() ? nullptr : TableDuContexte(AFormateur, nom);
}

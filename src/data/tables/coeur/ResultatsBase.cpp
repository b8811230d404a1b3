/*
 * Gives the results of table operations their messages and their serialised form. A message is
 * composed when GetMessage is called, from a translated text and, for some results, the key fields
 * and values held by TResultatBaseInfosIndex. Serialisation runs from the base class down, each
 * level adding its own fields, and reading follows the same order. The identity of a table travels
 * as its class name, not as a pointer.
 */
#include "data/tables/coeur/ResultatsBase.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ExceptionsXi.h"

// The group name becomes part of the identifier, so RS_CreationImpossible here and its namesake in
// the XiCS group are separate texts with different wording.
TAV_RESSOURCE(NetResultat, RS_TraitementSurArticleParDefaut,
              "Le traitement n'est pas autorisé sur un article par défaut")
TAV_RESSOURCE(NetResultat, RS_ArticleInexistant, "Article Inexistant")
TAV_RESSOURCE(NetResultat, RS_ModificationImpossible, "Modification impossible")
TAV_RESSOURCE(NetResultat, RS_SuppressionImpossible, "Suppression impossible")
TAV_RESSOURCE(NetResultat, RS_CreationImpossible, "Cet article existe déjà")

TResultatBaseOperationTable::TResultatBaseOperationTable(bool AAutoLiberer)
    : TResultatBase(AAutoLiberer) {}

// Keeps the pointer for local use and the class name for the stream. The name is taken now, so
// serialising later does not need to reach the table; a null table gives an empty name.
TResultatBaseOperationTable::TResultatBaseOperationTable(const TCustomXi *ATable)
    : TResultatBase(true), FTable(ATable), FNomTable(ATable ? ATable->NomClasse() : QString()) {}

void TResultatBaseOperationTable::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultatBase::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FNomTable);
}

void TResultatBaseOperationTable::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultatBase::Deserialiser(AFormateur, AFormat);
    // FTable is not in the stream: a result rebuilt from it identifies its table by this name.
    FNomTable = AFormateur->ReadString();
}

QString TResultatBaseArticleParDefaut::GetMessage() {
    return ChargerChaineRessourceTraduite(NetResultat_RS_TraitementSurArticleParDefaut);
}

QString TResultatBaseArticleInexistant::GetMessage() {
    return ChargerChaineRessourceTraduite(NetResultat_RS_ArticleInexistant);
}

TResultatBaseInfosIndex::TResultatBaseInfosIndex(bool AAutoLiberer) : TResultatBase(AAutoLiberer) {}

TResultatBaseInfosIndex::TResultatBaseInfosIndex(const QString &AChampsCle,
                                                 const QString &AValeursCle)
    : TResultatBase(true), FChampsCle(AChampsCle), FValeursCle(AValeursCle) {}

// Appends the key when it is asked for and known. With fields "Code" and values "12",
// "Modification impossible" becomes "Modification impossible: Code (12)"; without field names the
// text comes back unchanged, even if FValeursCle is filled.
QString TResultatBaseInfosIndex::TexteAvecCle(const QString &ATexte, bool AAvecCle) const {
    if (!AAvecCle || FChampsCle.isEmpty()) return ATexte;
    // The two-argument arg replaces both markers in one pass, so a "%2" inside the field names is
    // not taken for a marker.
    return ATexte + QStringLiteral(": %1 (%2)").arg(FChampsCle, FValeursCle);
}

void TResultatBaseInfosIndex::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultatBase::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FChampsCle);
    AFormateur->WriteString(FValeursCle);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultatBase::Deserialiser(AFormateur, AFormat);
    FChampsCle = AFormateur->ReadString();
    FValeursCle = AFormateur->ReadString();
}

TResultatBaseModificationImpossible::TResultatBaseModificationImpossible(bool AAutoLiberer)
    : TResultatBaseInfosIndex(AAutoLiberer) {}

// The key goes to the base class, while the table name and number are held here; no table pointer
// is kept.
TResultatBaseModificationImpossible::TResultatBaseModificationImpossible(const TCustomXi *ATable,
                                                                         uint32_t ANumero,
                                                                         const QString &AChampsCle,
                                                                         const QString &AValeursCle)
    : TResultatBaseInfosIndex(AChampsCle, AValeursCle),
      FNomTable(ATable ? ATable->NomClasse() : QString()), FNumero(ANumero) {}

// Asks for the key regardless of the diagnostic switch, unlike the creation result below.
QString TResultatBaseModificationImpossible::GetMessage() {
    return TexteAvecCle(ChargerChaineRessourceTraduite(NetResultat_RS_ModificationImpossible),
                        true);
}

void TResultatBaseModificationImpossible::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultatBaseInfosIndex::Serialiser(AFormateur, AFormat);
    // The stream now holds the base part, key fields, key values, table name and number, in that
    // order; Deserialiser relies on it.
    AFormateur->WriteString(FNomTable);
    AFormateur->WriteCardinal(FNumero);
}

void TResultatBaseModificationImpossible::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultatBaseInfosIndex::Deserialiser(AFormateur, AFormat);
    FNomTable = AFormateur->ReadString();
    FNumero = AFormateur->ReadCardinal();
}

QString TResultatBaseCreationImpossible::GetMessage() {
    // The switch is read at each call, so the same result may give its text with the key at one
    // moment and without it at another.
    return TexteAvecCle(ChargerChaineRessourceTraduite(NetResultat_RS_CreationImpossible),
                        TOptionsExceptionsXi::DetailsDiagnostic());
}

QString TResultatBaseSuppressionImpossible::GetMessage() {
    return ChargerChaineRessourceTraduite(NetResultat_RS_SuppressionImpossible);
}

// Called at the end of InitialiserTables, so that one start-up call covers both exceptions and
// results. TResultatBase comes first, and TResultatBaseInfosIndex precedes
// TResultatBaseModificationImpossible, which derives from it.
void DeclarerResultatsBase() {
    TResultatBase::DeclarerMetaInfoClasse();
    TResultatBaseOperationTable::DeclarerMetaInfoClasse();
    TResultatBaseArticleParDefaut::DeclarerMetaInfoClasse();
    TResultatBaseArticleInexistant::DeclarerMetaInfoClasse();
    TResultatBaseInfosIndex::DeclarerMetaInfoClasse();
    TResultatBaseModificationImpossible::DeclarerMetaInfoClasse();
    TResultatBaseCreationImpossible::DeclarerMetaInfoClasse();
    TResultatBaseSuppressionImpossible::DeclarerMetaInfoClasse();
}

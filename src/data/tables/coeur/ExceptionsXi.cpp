/*
 * Builds the messages of the data layer's refusals and carries their extra data through
 * serialisation. The constructors compose a translated text and hand it to the base exception; for
 * some of them AvecDetails first consults a process-wide switch to decide whether details are
 * shown. The classes with fields of their own write them after the base part and read them back in
 * the same order. InitialiserTables declares the classes at start-up, together with the operation
 * results.
 */
#include "data/tables/coeur/ExceptionsXi.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ResultatsBase.h"

#include <atomic>

TAV_RESSOURCE(XiCS, RS_CreationImpossible, "Erreur : création de l'article impossible")
TAV_RESSOURCE(XiCS, RS_ModificationImpossible, "Erreur : modification de l'article impossible")
TAV_RESSOURCE(XiCS, RS_ReferencementInvalide, "Erreur de référencement")
TAV_RESSOURCE(XiCS, RS_ModificationIdent, "Tentative de modification d'un champ protégé")
TAV_RESSOURCE(XiCS, RS_SuppressionReference, "Tentative de suppression d'un article référencé")

namespace {
// Shared by all threads, hence atomic: one may flip the switch while another builds a message. A
// message already built keeps its text, since the switch is read during construction.
std::atomic<bool> GDetailsDiagnostic{false};

QString AvecDetails(const TChaineRessource &ATexte, const QString &ASeparateur,
                    const QString &ADetails) {
    QString r = ChargerChaineRessourceTraduite(ATexte);
    // The separator is added together with the details, so no dangling " : " remains when they are
    // empty or switched off. With details "X" and the switch on, a refused creation reads "Erreur
    // : création de l'article impossible : X".
    if (!ADetails.isEmpty() && TOptionsExceptionsXi::DetailsDiagnostic())
        r += ASeparateur + ADetails;
    return r;
}
} // namespace

void TOptionsExceptionsXi::SetDetailsDiagnostic(bool AActive) { GDetailsDiagnostic = AActive; }

bool TOptionsExceptionsXi::DetailsDiagnostic() { return GDetailsDiagnostic; }

EExceptionCreationImpossible::EExceptionCreationImpossible(const QString &ADetails)
    : EOperationImpossibleCS(
          AvecDetails(XiCS_RS_CreationImpossible, QStringLiteral(" : "), ADetails)) {}

EExceptionModificationImpossible::EExceptionModificationImpossible(const QString &ADetails)
    : EOperationImpossibleCS(
          AvecDetails(XiCS_RS_ModificationImpossible, QStringLiteral(" : "), ADetails)) {}

// A given message replaces the whole text, without the standard prefix. FEchecs stays empty here,
// so Echecs() tells nothing about the failures on this path.
EExceptionReferencementInvalide::EExceptionReferencementInvalide(const QString &AMessage)
    : EOperationImpossibleCS(AMessage.isEmpty()
                                 ? ChargerChaineRessourceTraduite(XiCS_RS_ReferencementInvalide)
                                 : AMessage) {}

// Unlike the creation refusal, this one shows its entries whatever the diagnostic switch says. No
// space follows the colon: "A = 1" and "B = 2" give "Erreur de référencement :A = 1, B = 2".
EExceptionReferencementInvalide::EExceptionReferencementInvalide(const QStringList &AEchecs)
    : EOperationImpossibleCS(ChargerChaineRessourceTraduite(XiCS_RS_ReferencementInvalide) +
                             QStringLiteral(" :") + AEchecs.join(QStringLiteral(", "))),
      FEchecs(AEchecs) {}

void EExceptionReferencementInvalide::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EOperationImpossibleCS::Serialiser(AFormateur, AFormat);
    // The count goes first because the reader needs it to know how many texts follow.
    AFormateur->WriteLongInt(int32_t(FEchecs.size()));
    for (const QString &e : FEchecs) AFormateur->WriteString(e);
}

void EExceptionReferencementInvalide::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EOperationImpossibleCS::Deserialiser(AFormateur, AFormat);
    // A text takes at least its 4-byte length.
    const int32_t n = LireNombreBorne(AFormateur, 4);
    // Drops entries the object already held, which would otherwise precede the ones read.
    FEchecs.clear();
    for (int32_t i = 0; i < n; ++i) FEchecs.append(AFormateur->ReadString());
}

// The suffix " (ident)" is joined after translation, so it stays the same in any language.
EExceptionModificationIdent::EExceptionModificationIdent(const QString &AMessage)
    : EOperationImpossibleCS(AMessage.isEmpty()
                                 ? ChargerChaineRessourceTraduite(XiCS_RS_ModificationIdent) +
                                       QStringLiteral(" (ident)")
                                 : AMessage) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const QString &AMessage)
    : EOperationImpossibleCS(AMessage.isEmpty()
                                 ? ChargerChaineRessourceTraduite(XiCS_RS_SuppressionReference)
                                 : AMessage) {}

// Copies the table's class name instead of keeping the pointer, so the exception does not depend
// on the table's lifetime; a null table gives an empty name. Name and number are kept even when
// the switch hides ADetails from the message.
EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TCustomXi *ATable, uint32_t ANumero, const QString &ADetails)
    : EOperationImpossibleCS(
          AvecDetails(XiCS_RS_SuppressionReference, QStringLiteral(" :"), ADetails)),
      FNomTable(ATable ? ATable->NomClasse() : QString()), FNumero(ANumero) {}

void EExceptionReferencementArticleSurSuppression::Serialiser(IFormatter *AFormateur,
                                                              TClass AFormat) {
    EOperationImpossibleCS::Serialiser(AFormateur, AFormat);
    // Name then number, after the base part: Deserialiser must follow any change made to this
    // order.
    AFormateur->WriteString(FNomTable);
    AFormateur->WriteCardinal(FNumero);
}

void EExceptionReferencementArticleSurSuppression::Deserialiser(IFormatter *AFormateur,
                                                                TClass AFormat) {
    EOperationImpossibleCS::Deserialiser(AFormateur, AFormat);
    FNomTable = AFormateur->ReadString();
    FNumero = AFormateur->ReadCardinal();
}

void InitialiserTables() {
    EExceptionArticleInexistant::DeclarerMetaInfoClasse();
    EOperationImpossibleCS::DeclarerMetaInfoClasse();
    EExceptionCreationImpossible::DeclarerMetaInfoClasse();
    EExceptionModificationImpossible::DeclarerMetaInfoClasse();
    EExceptionReferencementInvalide::DeclarerMetaInfoClasse();
    EExceptionModificationIdent::DeclarerMetaInfoClasse();
    EExceptionReferencementArticleSurSuppression::DeclarerMetaInfoClasse();
    DeclarerResultatsBase();
}

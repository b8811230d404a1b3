/*
 * Writes row and parameter changes to a stream as commands, reads them back and applies them to a
 * net base. Each reader takes the fields in the order its writer put them, the inherited
 * verification flag first. Applying looks the target up and hands it the stored change; a target
 * that cannot be found gives a non-fatal error as the result, not an exception.
 */
#include "data/fichier/CommandesNet.h"

#include "data/fichier/ExceptionsFichier.h"
#include "data/fichier/NetDonneeParametresBase.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/net/NetXi.h"
#include "data/parametres/CustomParametre.h"
#include "data/parametres/DictionnaireParametres.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(
    CommandesNet, RS_CibleInconnue_S,
    "La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)")

void TFSFichierCommandes::Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    TFSTout::Serialiser(AFormat, AObjet, AFormateur);
}

void TFSFichierCommandes::Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    TFSTout::Deserialiser(AFormat, AObjet, AFormateur);
}

void TCommandeNet::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteBoolean(FVerification);
}

void TCommandeNet::Deserialiser(IFormatter *AFormateur, TClass) {
    FVerification = AFormateur->ReadBoolean();
}

void TCommandeArticleNet::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TCommandeNet::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FTag);
    AFormateur->WriteCardinal(FIdent);
    AFormateur->WriteBytes(FEnregistrement);
}

void TCommandeArticleNet::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    // The inherited flag was written first, so it must be read first; any other order would shift
    // every field after it.
    TCommandeNet::Deserialiser(AFormateur, AFormat);
    FTag = AFormateur->ReadString();
    FIdent = AFormateur->ReadCardinal();
    FEnregistrement = AFormateur->ReadBytes();
}

TPtr<IErreur> TCommandeArticleNet::AppliquerCommande(TNetBase &ABase) {
    // The cast gives null both when no net data answers to the tag and when what answers is not a
    // table, so both cases end in the same non-fatal error.
    auto *table = dynamic_cast<TNetXi *>(ABase.NetDonneeDeNomFichier(FTag));
    if (!table)
        return ErreurNonFatale(
            Format(ChargerChaineRessourceTraduite(CommandesNet_RS_CibleInconnue_S), FTag));
    // Genre() is answered by the derived command, so this one body serves the different kinds of
    // row change; the table receives the kind, the row's identifier, its bytes and the
    // verification flag.
    return table->AppliquerCommande(Genre(), FIdent, FEnregistrement, Verification());
}

uint8_t TCommandeCreationArticleNet::Genre() const { return GenreCommandeCreation; }
uint8_t TCommandeSuppressionArticleNet::Genre() const { return GenreCommandeSuppression; }

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    const QString &ATag, uint32_t ANumeroSetter, int32_t ANombreIndices,
    const QList<TPtr<TCustomParametre>> &AParametres)
    : FTag(ATag), FNumeroSetter(ANumeroSetter), FNombreIndices(ANombreIndices),
      FParametres(AParametres) {}

void TCommandeModificationParametreBase::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TCommandeNet::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FTag);
    AFormateur->WriteCardinal(FNumeroSetter);
    AFormateur->WriteInteger(FNombreIndices);
    // The count goes ahead of the objects because the reader loops on it; an empty list writes 0
    // and no object.
    AFormateur->WriteInteger(int32_t(FParametres.size()));
    for (const TPtr<TCustomParametre> &p : FParametres)
        AFormateur->WriteObject(p->CommeInterface(), AFormat);
}

void TCommandeModificationParametreBase::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TCommandeNet::Deserialiser(AFormateur, AFormat);
    FTag = AFormateur->ReadString();
    FNumeroSetter = AFormateur->ReadCardinal();
    FNombreIndices = AFormateur->ReadInteger();
    const int32_t n = LireNombreBorne(AFormateur, 4);
    // Reading into a command that already holds parameters replaces them instead of adding to
    // them.
    FParametres.clear();
    for (int32_t i = 0; i < n; ++i) {
        const TPtr<IInterface> o = AFormateur->ReadObject(AFormat);
        auto *p = dynamic_cast<TCustomParametre *>(o.get());
        // An object of another class, or none at all, fails the cast and is reported as a stream
        // reading error, so no null pointer enters the list.
        if (!p) LeverErreurLectureFlux();
        FParametres.append(TPtr<TCustomParametre>(p));
    }
}

TPtr<IErreur> TCommandeModificationParametreBase::AppliquerCommande(TNetBase &ABase) {
    auto *entete = dynamic_cast<TNetDonneeParametresBase *>(ABase.EnteteParametres());
    TDictionnaireParametres valeurs;
    for (const TPtr<TCustomParametre> &p : FParametres) valeurs.Ajouter(p);
    // Without a parameter header the modification is not attempted. A missing header and a
    // modification the header answers false to give the same non-fatal error, which names the tag.
    if (!entete || !entete->AppliquerModification(FTag, FNumeroSetter, valeurs))
        return ErreurNonFatale(
            Format(ChargerChaineRessourceTraduite(CommandesNet_RS_CibleInconnue_S), FTag));
    // An empty pointer means the command was applied without error.
    return {};
}

// Declares the command classes themselves; the shared bases TCommandeNet and TCommandeArticleNet
// are not declared here.
void InitialiserCommandesNet() {
    TCommandeCreationArticleNet::DeclarerMetaInfoClasse();
    TCommandeModificationArticleNet::DeclarerMetaInfoClasse();
    TCommandeSuppressionArticleNet::DeclarerMetaInfoClasse();
    TCommandeModificationParametreBase::DeclarerMetaInfoClasse();
    TCommandeMarqueTransactionNet::DeclarerMetaInfoClasse();
}

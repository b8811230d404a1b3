/*
 * Runs the writing and reading of one stored part as four steps in a fixed order: before, header,
 * content, after. Subclasses supply the steps and report by returning an error, which Verifier
 * turns into an exception of the writing or the reading kind with that error as its child. Writing
 * tells fatal errors from reduced values, while reading raises on whatever error a step returns,
 * so a later step never runs after a failed one there.
 */
#include "data/net/NetDonnee.h"

#include "data/net/NetException.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetDonnee, RS_ErreurSerialisation, "Erreur de sérialisation NetDonnee %s")
TAV_RESSOURCE(NetDonnee, RS_ErreurDeserialisation, "Erreur de désérialisation NetDonnee %s")

TCustomNetDonnee::TCustomNetDonnee() : TObjetSerialisable(true) {}

void TCustomNetDonnee::Destroy() {
    // A subscriber may unsubscribe while told.
    for (IAbonneNetDonnee *a : QList(FAbonnes)) a->NetDonneeDetruite(this);
    FAbonnes.clear();
    TObjetSerialisable::Destroy();
}

void TCustomNetDonnee::DefinirIdentsAEcrire(const TCardinalDynArray &AIdents) {
    FIdentsAEcrire = AIdents;
    // The flag is separate from the list, so an empty list asks for a partial write of no article,
    // not for a full write.
    FPartiel = true;
}

void TCustomNetDonnee::ViderIdentsAEcrire() {
    FIdentsAEcrire.clear();
    FPartiel = false;
}

void TCustomNetDonnee::Verifier(const TPtr<IErreur> &AErreur, bool AEcriture) const {
    if (!AErreur) return;
    const QString message =
        Format(ChargerChaineRessourceTraduite(AEcriture ? NetDonnee_RS_ErreurSerialisation
                                                        : NetDonnee_RS_ErreurDeserialisation),
               Nom());
    const TPtr<IErreur> e = NouvelleErreur(message);
    e->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(AErreur.get())));
    const TPtr<IResultat> r(static_cast<IResultat *>(e.get()));
    if (AEcriture) throw EExceptionSerializationNetDonnee(r);
    throw EExceptionDeserializationNetDonnee(r);
}

void TCustomNetDonnee::Serialiser(IFormatter *AFormateur, TClass) {
    // A step that left a part unwritten stops at once; rows written with a reduced value
    // (non-fatal) let the steps go on and are raised together at the end.
    TPtr<IErreur> reduites;
    const auto etape = [&](const TPtr<IErreur> &AErreur) {
        // Verifier throws here, so the later steps do not run and the exception carries this error
        // alone, without the reduced values gathered before it.
        if (ErreurFatale(AErreur)) Verifier(AErreur, true);
        AjouterErreurFille(AErreur, reduites);
    };
    etape(AvantSerialisation(AFormateur));
    etape(SerialiserEntete(AFormateur));
    etape(SerialiserContenu(AFormateur));
    etape(ApresSerialisation(AFormateur));
    Verifier(reduites, true);
}

void TCustomNetDonnee::Deserialiser(IFormatter *AFormateur, TClass) {
    Verifier(AvantDeserialisation(AFormateur), false);
    Verifier(DeserialiserEntete(AFormateur), false);
    Verifier(DeserialiserContenu(AFormateur), false);
    Verifier(ApresDeserialisation(AFormateur), false);
}

/*
 * Runs a calculation on an in-memory duplicate of an open base and decides whether such isolation
 * is needed. CalculerSurCopieLocale gets the duplicate from DupliquerEnBaseLocale, hands it to the
 * calculation with the real base, and releases it on success and on failure.
 * LancerCalculSurBaseLocale sits in front of the calculation windows: it only calls the
 * calculation it is given, then turns the error record into the code that tells the window what to
 * do next. The user interface is reached through the process-wide hooks, which may be empty.
 */
#include "calc/copielocale/CopieLocale.h"

#include "calc/contrats/AccesServices.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/LienBaseDistante.h"
#include "calc/contrats/ServicePlacementParBatch.h"

#include "data/base/BaseXi.h"
#include "data/net/ExceptionsNetBase.h"
#include "data/net/ListeNetBases.h"
#include "data/net/NetBase.h"
#include "data/net/NetException.h"
#include "data/verification/ErreursVerification.h"

#include "core/objets/MessageSimple.h"
#include "core/options/OptionsLibrairies.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(CopieLocale, RS_NomCopie, "COPIE-LOCALE")
TAV_RESSOURCE(CopieLocale, RS_CopieDeLaBase, "Copie de la base")
TAV_RESSOURCE(CopieLocale, RS_ActiverModeExclusif, "Activer le mode « usage exclusif »")
TAV_RESSOURCE(CopieLocale, RS_SansFichier, "La base n'a pas de fichier")

TypeErreurBatch TypeErreurBatch::Create(const QString &AMsg, TypeRelancabiliteEssai ARelancabilite,
                                        const Exception *AException) {
    // EstVide looks at Msg alone, so a record created with an empty AMsg reads as no error
    // whatever its other fields say.
    TypeErreurBatch r;
    r.Msg = AMsg;
    r.Relancabilite = ARelancabilite;
    if (AException)
        r.StrException =
            QStringLiteral("%1 (%2)").arg(AException->ClassName(), AException->Message());
    return r;
}

namespace {

// The base traces are off while the copy's base is made: the copy is not the user's base.
class TTracesBaseSuspendues {
public:
    // The former value is kept and put back by the destructor, so the setting also comes back when
    // the creation of the base raises.
    TTracesBaseSuspendues() : FAvant(OptionsLibrairies.netbase.affichageTrace) {
        OptionsLibrairies.netbase.affichageTrace = false;
    }
    ~TTracesBaseSuspendues() { OptionsLibrairies.netbase.affichageTrace = FAvant; }
    TTracesBaseSuspendues(const TTracesBaseSuspendues &) = delete;
    TTracesBaseSuspendues &operator=(const TTracesBaseSuspendues &) = delete;

private:
    bool FAvant;
};

// ASource's whole image, as its file would hold it, then read back into ACible.
void Remplir(TNetBase &ASource, TNetBase &ACible, IProgressionTraitement *AProgression) {
    if (!ASource.FichierNetBase())
        throw EExceptionNet(ChargerChaineRessourceTraduite(CopieLocale_RS_SansFichier));
    TMemoryStream image;
    {
        // The inner block ends the formatter's life before the image is rewound and read.
        const TObjetPossede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &image, false);
        // Ecrire reports a failure through this object; it is turned into an exception here so
        // that the reading below is not reached.
        TPtr<IErreur> e;
        ASource.FichierNetBase()->Ecrire(e, f.get(), false, AProgression);
        // A half-written image must never be read as the base.
        if (e) throw EExceptionEcritureFichier(e, TexteErreur(e));
    }
    // Writing leaves the position at the end of the stream, so reading must start again from the
    // beginning.
    image.Seek(0, TSeekOrigin::soBeginning);
    ACible.LireBaseDepuisStream(&image, true);
}

bool ModeExclusifAccorde() { return ChangeModeExclusif(true, QString()); }

bool IsolationNecessaire(const TBaseXi &ABase) {
    TPtr<ILienBaseDistante> lien;
    return ABase.TryGetExtension(lien) && lien && lien->ClientBaseDistante();
}

} // namespace

TNetBase *DupliquerEnBaseLocale(TNetBase &ASource, IProgressionTraitement *AProgression,
                                TypeLiberationCopie &ALiberer) {
    // Cleared first and assigned only once the copy is filled, so a nil return or an exception
    // leaves the caller with nothing to release.
    ALiberer = nullptr;
    TPtr<IListeNetBases> liste;
    if (!TryGetExtension(liste) || !liste) return nullptr;
    const TPtr<IFournisseurInstanciateurBaseAuxiliaire> fournisseur =
        Interroger<IFournisseurInstanciateurBaseAuxiliaire>(liste);
    if (!fournisseur) return nullptr;
    TNetBase *copie = nullptr;
    {
        // The traces are off just for the creation; the block restores them before the copy is
        // named and filled.
        const TTracesBaseSuspendues traces;
        copie = fournisseur->CreerNetBaseAuxiliaire(nullptr);
    }
    if (!copie) return nullptr;
    const uint32_t numero = copie->NumeroBase();
    // Captures the provider and the number by value, because it runs after this function's locals
    // are gone.
    const auto liberer = [fournisseur, numero] { fournisseur->LibererNetBaseAuxiliaire(numero); };
    try {
        liste->SetNomBase(numero, ChargerChaineRessourceTraduite(CopieLocale_RS_NomCopie));
        Remplir(ASource, *copie, AProgression);
    } catch (...) {
        // The caller has no release function yet at this point, so the half-filled base must be
        // removed here.
        liberer();
        throw;
    }
    ALiberer = liberer;
    return copie;
}

void CalculerSurCopieLocale(TBaseXi &ABaseReelle, const TypeCalculSurCopie &AProc) {
    TypeLiberationCopie liberer;
    TNetBase *copie = nullptr;
    {
        // The wait window covers the copying alone: this block ends before the calculation starts,
        // and the progress is stopped on both the normal and the failing path.
        TPtr<IProgressionTraitement> patience;
        if (const auto &f = CrochetsCopieLocale().FenetrePatience)
            patience = f(ChargerChaineRessourceTraduite(CopieLocale_RS_CopieDeLaBase));
        if (patience) patience->Demarrer();
        try {
            // A real base absent from the list of open bases leaves copie nil, and the function
            // then returns without calling AProc.
            if (TNetBase *reelle = TListeNetBases::NetBase(ABaseReelle.Numero()))
                copie = DupliquerEnBaseLocale(*reelle, patience.get(), liberer);
        } catch (...) {
            if (patience) patience->Arreter();
            throw;
        }
        if (patience) patience->Arreter();
    }
    if (!copie) return;
    try {
        AProc(*copie->BaseXi(), ABaseReelle);
    } catch (...) {
        // A non-nil copie comes with a filled liberer, so it can be called here and below without
        // a test.
        liberer();
        throw;
    }
    liberer();
}

TPtr<IServicePlacementParBatch> GetServicePlacementParBatch(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServicePlacementParBatch>(ABase);
}

TypeCrochetsCopieLocale &CrochetsCopieLocale() {
    // Built on first use and returned by reference, so hooks filled in by the windows are seen by
    // later launches.
    static TypeCrochetsCopieLocale crochets;
    return crochets;
}

uint8_t LancerCalculSurBaseLocale(TBaseXi &ABase, const QString &ATitreRefus,
                                  const QString &ATitreInterruption, const QString &AQuestion,
                                  const TypeCalculIsole &ACalcul) {
    const TypeCrochetsCopieLocale &crochets = CrochetsCopieLocale();
    // The keys count only in developer mode, and an empty hook means that no key is held.
    const auto enfoncee = [&](bool AControle) {
        return ModeDeveloppeur() && crochets.ToucheEnfoncee && crochets.ToucheEnfoncee(AControle);
    };
    // Shift is tested before Ctrl and wins when both are held: it skips the isolation, provided
    // the exclusive mode is granted.
    if (enfoncee(false)) return ModeExclusifAccorde() ? cLancementDirect : cLancementAbandonne;
    // Ctrl forces the isolated run even on a base that does not require it.
    if (!enfoncee(true) && !IsolationNecessaire(ABase)) return cLancementDirect;
    TypeErreurBatch erreur = TypeErreurBatch::Vide();
    ACalcul(erreur);
    if (erreur.EstVide()) return cLancementTermine;
    // Relaunching is pointless here, so the user gets a plain error message and no question.
    if (erreur.Relancabilite == cRelancableNon) {
        MessageSimpleErreurAvecTitre(erreur.Msg, ATitreInterruption);
        return cLancementAbandonne;
    }
    const QString &titre =
        erreur.Relancabilite == cRelancableInterruption ? ATitreInterruption : ATitreRefus;
    // The box starts unchecked and the hook writes the user's choice back into this variable.
    bool exclusif = false;
    const bool oui =
        crochets.ConfirmerAvecCase &&
        crochets.ConfirmerAvecCase(
            titre, erreur.Msg + QStringLiteral("\r\n\r\n") + AQuestion,
            ChargerChaineRessourceTraduite(CopieLocale_RS_ActiverModeExclusif), exclusif);
    if (!oui) return cLancementAbandonne;
    // Yes without the box asks for another isolated run; Yes with the box moves to a direct run on
    // the real base, or abandons when the exclusive mode is refused.
    if (!exclusif) return cLancementRelancer;
    return ModeExclusifAccorde() ? cLancementDirect : cLancementAbandonne;
}

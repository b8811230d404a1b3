#pragma once

#include "data/fichier/FichierReseau.h"
#include "data/fichier/NetFormatter.h"

#include "data/net/InterfacesFichierNet.h"
#include "data/net/NetDonnee.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TNetBase;
class TNetFormatter;

// The file of one base: a header, the "PARAM" section, one "DATA" element per registered
// table, then the "CMD" elements appended since the last full write.
//
// Reading takes the whole file into memory with one read and parses it there; each table
// reads through a window of its own element. A full write builds the image in memory and
// delivers it atomically (TFichierReseau::RemplacerContenu): the previous file stays whole
// until the new one has taken its name. An image whose writing gathered an error is never
// delivered: the write raises EExceptionEcritureFichier with those errors. It owns its file
// object and formatters; the base, the formatter list, the context and the tables are
// referenced (a table that goes leaves the list).
class TFichierNetBase : public TObjetInterfacable, public IFichierNetBase, public IAbonneNetDonnee {
    TAV_INTERFACES(TFichierNetBase, TObjetInterfacable, IFichierNetBase)
    TAV_CLASSE(TFichierNetBase, TObjetInterfacable)
public:
    // The formatter list and the context come from the base.
    TFichierNetBase(TNetBase *ABase, const QString &AExtension,
                    TClasseFormateurFichier AClasse = nullptr);
    void Destroy() override;

    // --- IFichierNetBase ---
    void SetExtension(const QString &AExtension) override;
    QString GetExtension() override { return FExtension; }
    QString GetNomFichier() override { return FNomFichier; }
    void SetNomFichier(const QString &ANom, bool AGarderExtension) override;
    bool EstOuvert() override;
    bool Existe() override;
    bool Supprimer() override;
    TFichierReseau *GetFichier() override { return FFichier; }
    void SetFichier(TFichierReseau *AFichier) override { FFichier = AFichier; }
    TNetBase *GetBase() override { return FBase; }
    void PreparerDestination(TPtr<IErreur> &AResultat, const QString &ANomFichier) override;
    // The destination is written atomically, as a save is.
    void Copier(TPtr<IErreur> &AResultat, const QString &ADestination, bool ACopieSysteme) override;
    void CopierVersFlux(IFormatter *ACible, bool ATransmettre) override;
    bool TransmettreFlux(IRecepteurFluxFichier *ARecepteur) override;
    void Creer(TPtr<IErreur> &AResultat, uint8_t AMode) override;
    void Ouvrir(TPtr<IErreur> &AResultat, uint8_t AMode, bool AReessayer) override;
    void Fermer() override;
    void ValiderEcriture() override;
    int32_t GetTaille() override;
    int32_t GetInfoFormatEcriture() override;
    void VerifierOuvert(bool ARouvrir) override;
    void AjouterNetDonnee(TCustomNetDonnee *ADonnee) override;
    bool EstModifie() override { return FModifie; }
    void EcrireCommandes(TPtr<IErreur> &AResultat,
                         const QList<TEnregistrementCommande> &ACommandes) override;
    void Lire(TPtr<IErreur> &AResultat, IProgressionTraitement *ALibelle,
              IProgressionTraitement *AProgression) override;
    void LireDepuisFlux(TPtr<IErreur> &AResultat, TStream *AFlux,
                        IProgressionTraitement *AProgression) override;
    void LireEnteteEtParametres(TPtr<IErreur> &AResultat) override;
    void Ecrire(TPtr<IErreur> &AResultat, IFormatter *ACible, bool ATransmettre,
                IProgressionTraitement *AProgression) override;
    void LireParametres(TPtr<IErreur> &, IFormatter *) override {}
    void EcrireParametres(TPtr<IErreur> &, IFormatter *) override {}
    void EchangerNetDonnees(const QString &ANomA, const QString &ANomB) override;

    // Partial writes are each table's (INetEnvoiPartiel, its identifiers to write): nothing
    // of the program switches them on the container, which keeps no switch of its own.

    const QList<TCustomNetDonnee *> &NetDonnees() const { return FNetDonnees; }
    int32_t NombreNetDonnees() const { return int32_t(FNetDonnees.size()); }
    // Where the last complete "CMD" element read from the open file ended (0 before any
    // reading): an append goes there, over the torn tail of an interrupted one. The file
    // object keeps it, so a file object set aside and put back keeps its own.
    int64_t FinCommandesLues() const { return FFichier ? FFichier->FinCommandes() : 0; }

    void NetDonneeDetruite(TCustomNetDonnee *ADonnee) override;

protected:
    virtual void LireEntete(TPtr<IErreur> &AResultat);
    virtual void LireNetDonnees(TPtr<IErreur> &AResultat, IProgressionTraitement *ALibelle,
                                IProgressionTraitement *AProgression);
    virtual void LireCommandes(TPtr<IErreur> &AResultat);
    virtual void EcrireEntete(TPtr<IErreur> &AResultat);
    virtual void EcrireNetDonnees(TPtr<IErreur> &AResultat, IProgressionTraitement *AProgression);

    TNetFormatter *FormateurLecture() const { return FFormateurLecture.get(); }
    TNetFormatter *FormateurEcriture() const { return FFormateurEcriture.get(); }

private:
    void SignalerTablesSansElement(const QList<TCustomNetDonnee *> &ARencontrees,
                                   const QStringList &AClassesInconnues);
    // The file as it stands: the open stream, else the file on disk.
    QByteArray ContenuFichier();
    // ASource: the file object AOctets were read from, none for another stream.
    void LireImage(TPtr<IErreur> &AResultat, const QByteArray &AOctets, TFichierReseau *ASource,
                   IProgressionTraitement *ALibelle, IProgressionTraitement *AProgression);

    QString FExtension;
    TClasseFormateurFichier FClasseFormateur;
    QString FNomFichier;
    QList<TCustomNetDonnee *> FNetDonnees;
    TObjetPossede<TNetFormatter> FFormateurLecture;
    TObjetPossede<TNetFormatter> FFormateurEcriture;
    TPtr<IListeNetFormatterClass> FListe;
    bool FModifie = false;
    TNetBase *FBase;
    TPtr<IContexteSerialisation> FContexte;
    TFichierReseau *FFichier = nullptr;   // owned
    TFichierReseau *FFichierLu = nullptr; // during a reading of the open file
    bool FEnteteSeule = false;
};

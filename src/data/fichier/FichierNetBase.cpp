#include "data/fichier/FichierNetBase.h"

#include "data/fichier/CommandesNet.h"
#include "data/fichier/ExceptionsFichier.h"
#include "data/fichier/NetDatabaseFormatter.h"

#include "data/net/NetBase.h"
#include "data/net/NetException.h"
#include "data/verification/ErreursVerification.h"

#include "core/objets/Progression.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FluxFichier.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

TAV_RESSOURCE(FichierNetBase, RS_CopieImpossible_SS, "Impossible de copier le fichier %s en %s")
TAV_RESSOURCE(FichierNetBase, RS_CreationImpossible_S, "Impossible de créer le fichier %s")
TAV_RESSOURCE(FichierNetBase, RS_FichierInexistant_S, "Le fichier %s n'existe pas")
TAV_RESSOURCE(FichierNetBase, RS_ErreurFlush, "Erreur Flush")
TAV_RESSOURCE(FichierNetBase, RS_ReouvertureImpossible, "RéOuverture fichier impossible")
TAV_RESSOURCE(FichierNetBase, RS_FichierOuvertInvalide, "Fichier ouvert invalide")
TAV_RESSOURCE(FichierNetBase, RS_ErreurLecture_S, "TNetFichier.Lire : Erreur de lecture %s")
TAV_RESSOURCE(FichierNetBase, RS_FormatInconnu, "TNetFichier.Lire : Format de fichier inconnu")
TAV_RESSOURCE(FichierNetBase, RS_ErreurLectureDonnees, "Erreur de lecture donnees")
TAV_RESSOURCE(FichierNetBase, RS_ErreurEcriture_S, "TNetFichier.Ecrire : Erreur sur écriture %s")
TAV_RESSOURCE(FichierNetBase, RS_AucuneClasseEcriture,
              "TNetFichier.Ecrire : Aucune classe d'écriture trouvée")
TAV_RESSOURCE(FichierNetBase, RS_ErreurEcritureDonnees_S, "%s : Erreur d'écriture")
TAV_RESSOURCE(FichierNetBase, RS_TailleEcriteNonValide, "Taille écrite non valide")
TAV_RESSOURCE(FichierNetBase, RS_ErreurEcritureCommandes_S,
              "TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s")
TAV_RESSOURCE(FichierNetBase, RS_ErreurChargementCommande_S, "LireCommande %s : Erreur chargement")
TAV_RESSOURCE(FichierNetBase, RS_TransactionIncomplete_S,
              "LireCommande %s : les modifications d'une transaction interrompue sont ignorées")

namespace {
QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

void Ajouter(TPtr<IErreur> &AResultat, const QString &ATitre, const TPtr<IErreur> &AErreur) {
    AjouterErreurSousTitre(AResultat, ATitre, AErreur);
}

// ANom with its extension (the dot included) replaced by AExtension.
QString ChangerExtension(const QString &ANom, const QString &AExtension) {
    const qsizetype point = ANom.lastIndexOf(u'.');
    const qsizetype barre = ANom.lastIndexOf(u'/');
    const QString sans = point > barre ? ANom.left(point) : ANom;
    return sans + AExtension;
}

// The bytes from APosition on hold the frame of a command (its tag as a text): what stops
// there is a damaged command with others after it, not the torn tail of an append.
bool CommandeApres(TStream *AFlux, int64_t APosition) {
    const int64_t position = AFlux->GetPosition();
    const int64_t taille = AFlux->GetSize();
    if (APosition >= taille) return false;
    QByteArray reste(qsizetype(taille - APosition), Qt::Uninitialized);
    AFlux->SetPosition(APosition);
    AFlux->ReadBuffer(reste.data(), reste.size());
    AFlux->SetPosition(position);
    return reste.contains(QByteArrayView("\x03\x00\x00\x00"
                                         "CMD",
                                         7));
}
} // namespace

TFichierNetBase::TFichierNetBase(TNetBase *ABase, const QString &AExtension,
                                 TClasseFormateurFichier AClasse)
    : TObjetInterfacable(true), FExtension(AExtension), FClasseFormateur(AClasse), FBase(ABase) {
    if (ABase) {
        FListe = ABase->ListeNetFormatterClass();
        FContexte = ABase->ContexteSerialisation();
    }
}

void TFichierNetBase::Destroy() {
    FFormateurLecture.reset();
    FFormateurEcriture.reset();
    Fermer();
    for (TCustomNetDonnee *d : FNetDonnees) d->Desabonner(this);
    FNetDonnees.clear();
    FListe = TPtr<IListeNetFormatterClass>();
    FContexte = TPtr<IContexteSerialisation>();
    TObjetInterfacable::Destroy();
}

void TFichierNetBase::SetExtension(const QString &AExtension) {
    FExtension = AExtension;
    if (!FNomFichier.isEmpty()) FNomFichier = ChangerExtension(FNomFichier, FExtension);
}

void TFichierNetBase::SetNomFichier(const QString &ANom, bool AGarderExtension) {
    if (ANom.isEmpty()) return;
    const QString suffixe = QFileInfo(ANom).suffix();
    if (AGarderExtension && !suffixe.isEmpty()) FExtension = u'.' + suffixe;
    FNomFichier = ChangerExtension(ANom, FExtension);
}

bool TFichierNetBase::EstOuvert() { return FFichier && FFichier->EstValide(); }

bool TFichierNetBase::Existe() { return !FNomFichier.isEmpty() && QFileInfo(FNomFichier).isFile(); }

bool TFichierNetBase::Supprimer() { return !Existe() || QFile::remove(FNomFichier); }

void TFichierNetBase::PreparerDestination(TPtr<IErreur> &AResultat, const QString &ANomFichier) {
    if (!QFileInfo(ANomFichier).isFile()) return;
    try {
        TFichierReseau vide(ANomFichier, GOF_LectureEcriture, FClasseFormateur, false, true);
    } catch (const Exception &) {
        Ajouter(AResultat, QString(),
                NouvelleErreur(
                    Format(Texte(FichierNetBase_RS_CopieImpossible_SS), FNomFichier, ANomFichier)));
    }
}

QByteArray TFichierNetBase::ContenuFichier() {
    if (EstOuvert()) {
        TStream *flux = FFichier->Flux();
        const int64_t position = flux->GetPosition();
        QByteArray octets(qsizetype(flux->GetSize()), Qt::Uninitialized);
        flux->SetPosition(0);
        flux->ReadBuffer(octets.data(), octets.size());
        flux->SetPosition(position);
        return octets;
    }
    QFile f(FNomFichier);
    if (!f.open(QIODevice::ReadOnly)) throw EFOpenError(FNomFichier);
    return f.readAll();
}

void TFichierNetBase::Copier(TPtr<IErreur> &AResultat, const QString &ADestination,
                             bool ACopieSysteme) {
    const bool possible = ACopieSysteme ? Existe() : EstOuvert();
    // A copy onto the base itself would replace the file under its own locks.
    const bool surSoiMeme =
        QFileInfo(ADestination).canonicalFilePath() == QFileInfo(FNomFichier).canonicalFilePath() &&
        QFileInfo(ADestination).exists();
    bool fait = false;
    if (possible && !surSoiMeme) {
        try {
            TBytesStream image(ContenuFichier());
            TFichierReseau::EcrireAtomiquement(ADestination, image);
            fait = true;
        } catch (const Exception &) {}
    }
    if (!fait)
        Ajouter(AResultat, QString(),
                NouvelleErreur(Format(Texte(FichierNetBase_RS_CopieImpossible_SS), FNomFichier,
                                      ADestination)));
}

void TFichierNetBase::CopierVersFlux(IFormatter *ACible, bool ATransmettre) {
    const bool ouvert = EstOuvert();
    if (!ouvert) {
        TPtr<IErreur> e;
        Ouvrir(e, FBase ? FBase->ModeOuverture() : uint8_t(GOF_LectureSeule), false);
        if (e) throw EExceptionEcritureFichier(e, Texte(FichierNetBase_RS_FichierOuvertInvalide));
    }
    struct TFermeture {
        TFichierNetBase *Fichier;
        bool Fermer;
        ~TFermeture() {
            if (Fermer) Fichier->Fermer();
        }
    } fermeture{this, !ouvert};
    TStream *flux = FFichier->Flux();
    if (ATransmettre) {
        Interroger<IBinaryFormatter>(ACible)->WriteStream(flux);
        return;
    }
    flux->SetPosition(0);
    const int64_t taille = flux->GetSize();
    if (ACible->GetStream()->CopierDepuis(*flux, taille) != taille)
        throw ExceptionDeErreur<EExceptionEcritureFichier>(
            Texte(FichierNetBase_RS_TailleEcriteNonValide));
}

bool TFichierNetBase::TransmettreFlux(IRecepteurFluxFichier *ARecepteur) {
    if (!Existe() || !EstOuvert()) return false;
    ARecepteur->RecevoirFlux(FNomFichier, FFichier->Flux(), true);
    return true;
}

void TFichierNetBase::Creer(TPtr<IErreur> &AResultat, uint8_t AMode) {
    Fermer();
    // An existing file keeps its content until the first full write replaces it whole: a
    // creation that fails before then leaves it as it was.
    if (Existe())
        FFichier = CreerPossede<TFichierReseau>(TFichierReseau::TPourRemplacer{}, FNomFichier,
                                                AMode, FClasseFormateur)
                       .release();
    else
        FFichier = CreerPossede<TFichierReseau>(FNomFichier, AMode, FClasseFormateur, true, false)
                       .release();
    if (!FFichier)
        Ajouter(AResultat, QString(),
                NouvelleErreur(Format(Texte(FichierNetBase_RS_CreationImpossible_S), FNomFichier)));
}

void TFichierNetBase::Ouvrir(TPtr<IErreur> &AResultat, uint8_t AMode, bool AReessayer) {
    if (FFichier) return;
    if (!Existe()) {
        Ajouter(AResultat, QString(),
                NouvelleErreur(Format(Texte(FichierNetBase_RS_FichierInexistant_S), FNomFichier)));
        return;
    }
    FFichier =
        CreerPossede<TFichierReseau>(FNomFichier, AMode, FClasseFormateur, false, false, AReessayer)
            .release();
}

void TFichierNetBase::Fermer() {
    if (!FFichier) return;
    TFichierReseau *f = FFichier;
    FFichier = nullptr;
    f->Free();
}

void TFichierNetBase::ValiderEcriture() {
    FModifie = false;
    if (FFichier) FFichier->ValiderEcriture(Texte(FichierNetBase_RS_ErreurFlush));
}

int32_t TFichierNetBase::GetTaille() {
    const int64_t taille =
        EstOuvert() ? FFichier->Flux()->GetSize() : QFileInfo(FNomFichier).size();
    return int32_t(std::min<int64_t>(taille, std::numeric_limits<int32_t>::max()));
}

int32_t TFichierNetBase::GetInfoFormatEcriture() {
    const TClasseNetFormatter *c = FListe ? FListe->GetClasseEcriture() : nullptr;
    return c ? c->GetInfoFormat() : 0;
}

void TFichierNetBase::VerifierOuvert(bool ARouvrir) {
    if (EstOuvert()) return;
    if (!ARouvrir)
        throw ExceptionDeErreur<EExceptionEcritureFichier>(
            Texte(FichierNetBase_RS_FichierOuvertInvalide));
    Fermer();
    TPtr<IErreur> e;
    try {
        Ouvrir(e, FBase ? FBase->ModeOuverture() : uint8_t(GOF_LectureEcriture), false);
    } catch (const Exception &x) {
        e = NouvelleErreur(x.Message());
    }
    if (e) throw EExceptionEcritureFichier(e, Texte(FichierNetBase_RS_ReouvertureImpossible));
}

void TFichierNetBase::AjouterNetDonnee(TCustomNetDonnee *ADonnee) {
    if (!ADonnee || FNetDonnees.contains(ADonnee)) return;
    FNetDonnees.append(ADonnee);
    ADonnee->Abonner(this);
}

void TFichierNetBase::NetDonneeDetruite(TCustomNetDonnee *ADonnee) {
    FNetDonnees.removeAll(ADonnee);
    ADonnee->Desabonner(this);
}

void TFichierNetBase::EchangerNetDonnees(const QString &ANomA, const QString &ANomB) {
    qsizetype a = -1, b = -1;
    for (qsizetype i = 0; i < FNetDonnees.size(); ++i) {
        if (a < 0 && FNetDonnees[i]->Nom() == ANomA) a = i;
        if (b < 0 && FNetDonnees[i]->Nom() == ANomB) b = i;
    }
    if (a >= 0 && b >= 0) FNetDonnees.swapItemsAt(a, b);
}

void TFichierNetBase::LireEntete(TPtr<IErreur> &AResultat) {
    AResultat = FFormateurLecture->LireEntete();
    FBase->PublierEvenement(evt_FinLectureParametresBase);
}

void TFichierNetBase::LireNetDonnees(TPtr<IErreur> &AResultat, IProgressionTraitement *ALibelle,
                                     IProgressionTraitement *AProgression) {
    FBase->TraiterAvantLectureDonnees();
    const QString titre = Texte(FichierNetBase_RS_ErreurLectureDonnees);
    auto *f = dynamic_cast<TNetDatabaseFormatter *>(FFormateurLecture.get());
    QList<TCustomNetDonnee *> rencontrees;
    QStringList classesInconnues;
    while (FFormateurLecture->ExisteNetDonneeSuivante()) {
        TCustomNetDonnee *table = nullptr;
        const TPtr<IErreur> e = FFormateurLecture->LireNetDonnee(table);
        if (table && ALibelle) {
            const QString libelle = table->LibelleProgression();
            if (!libelle.isEmpty()) ALibelle->SetTexte(libelle);
        }
        if (f && f->DerniereDonnee())
            rencontrees.append(f->DerniereDonnee());
        else if (f)
            classesInconnues.append(f->DerniereClasse());
        Ajouter(AResultat, titre, e);
        if (AProgression) AProgression->Avancer();
    }
    SignalerTablesSansElement(rencontrees, classesInconnues);
}

// An element of a name no table answers to may be a table the program dropped (normal), or a
// table whose name was damaged: the table it was then stays empty, and the next save would
// write it so. A registered table the file holds no element for, while the file holds an
// element of an unknown name, or whose stored form wrote that element, is lost: the base
// then refuses to write over the file.
void TFichierNetBase::SignalerTablesSansElement(const QList<TCustomNetDonnee *> &ARencontrees,
                                                const QStringList &AClassesInconnues) {
    if (AClassesInconnues.isEmpty()) return;
    for (TCustomNetDonnee *d : FNetDonnees) {
        if (ARencontrees.contains(d)) continue;
        // A table the file's version did not yet have writes no element and leaves the
        // count as it is; one of a known class was in the file.
        if (AClassesInconnues.contains(d->NomClasseNet()) ||
            ARencontrees.size() + AClassesInconnues.size() >= FNetDonnees.size())
            FBase->SignalerNetDonneePerdue(d->Nom());
    }
}

void TFichierNetBase::LireCommandes(TPtr<IErreur> &AResultat) {
    auto *f = dynamic_cast<TNetDatabaseFormatter *>(FFormateurLecture.get());
    if (!f) return;
    TStream *flux = f->GetStream();
    const int64_t taille = flux->GetSize();
    bool premiere = true;
    // A log with transaction marks replays a transaction only once its closing mark is read;
    // a log without any (an older program's) replays every complete command, as it did.
    bool marques = false;
    int64_t finMarque = 0;
    QList<TPtr<ICommandeNet>> enAttente;
    const auto appliquer = [&] {
        for (const TPtr<ICommandeNet> &c : enAttente) {
            // A command its target refuses is that command's error; the others still apply.
            try {
                Ajouter(AResultat, QString(), c->AppliquerCommande(*FBase));
            } catch (const std::exception &e) {
                Ajouter(AResultat, QString(), NouvelleErreur(MessageExceptionVerification(e)));
            }
        }
        enAttente.clear();
    };
    // The end of the log: AIncomplet, the non-fatal error of a torn tail (nil when the log
    // ends whole). A transaction left open goes with one non-fatal error, and the next
    // append goes after the last mark, over what it drops.
    const auto terminer = [&](const TPtr<IErreur> &AIncomplet) {
        if (!marques) {
            appliquer();
            Ajouter(AResultat, QString(), AIncomplet);
            return;
        }
        if (!enAttente.isEmpty() || AIncomplet) {
            Ajouter(AResultat, QString(),
                    AIncomplet
                        ? AIncomplet
                        : ErreurNonFatale(Format(Texte(FichierNetBase_RS_TransactionIncomplete_S),
                                                 FNomFichier)));
            if (FFichierLu) FFichierLu->SetFinCommandes(finMarque);
        }
    };
    for (;;) {
        const int64_t debut = flux->GetPosition();
        if (FFichierLu) FFichierLu->SetFinCommandes(debut);
        if (!f->ExisteCommandeSuivante()) break;
        if (premiere) {
            premiere = false;
            const TypeVersion programme =
                TypeVersion::Create(FBase->VersionApplication().Numeros.mid(0, 3));
            if (FBase->VersionFichier() < programme)
                throw EExceptionLectureCommandesSurConversion(QString());
            FBase->EntrerLectureCommandes();
        }
        TPtr<IInterface> commande;
        const int64_t contenu = flux->GetPosition();
        try {
            f->LireCommande(commande);
        } catch (const EExceptionLectureStream &e) {
            // The torn tail of an interrupted append: every complete command before it stands,
            // and the next append goes where it starts. A size past the end with another
            // command after it is damage: the file is refused, so no append overwrites it.
            if (f->FinElementCommande() < taille || CommandeApres(flux, contenu)) throw;
            terminer(ErreurNonFatale(e.Message()));
            return;
        }
        const TPtr<ICommandeNet> c = Interroger<ICommandeNet>(commande.get());
        if (!c) continue;
        if (dynamic_cast<TCommandeMarqueTransactionNet *>(c.get())) {
            marques = true;
            finMarque = flux->GetPosition();
            appliquer();
            continue;
        }
        enAttente.append(c);
    }
    // Bytes that do not even begin an element: the tag of an append cut short, unless a
    // command follows them (a damaged tag).
    TPtr<IErreur> incomplet;
    if (flux->GetPosition() < taille) {
        const QString texte =
            Format(Texte(FichierNetBase_RS_ErreurChargementCommande_S), FNomFichier);
        if (CommandeApres(flux, flux->GetPosition())) LeverFichier<EExceptionLectureStream>(texte);
        incomplet = ErreurNonFatale(texte);
    }
    terminer(incomplet);
}

void TFichierNetBase::Lire(TPtr<IErreur> &AResultat, IProgressionTraitement *ALibelle,
                           IProgressionTraitement *AProgression) {
    VerifierOuvert(false);
    // One read: the file stream is unbuffered, a call per value would be a system call each.
    LireImage(AResultat, ContenuFichier(), FFichier, ALibelle, AProgression);
}

void TFichierNetBase::LireEnteteEtParametres(TPtr<IErreur> &AResultat) {
    VerifierOuvert(false);
    FEnteteSeule = true;
    struct TFin {
        bool &F;
        ~TFin() { F = false; }
    } fin{FEnteteSeule};
    LireImage(AResultat, ContenuFichier(), FFichier, nullptr, nullptr);
}

void TFichierNetBase::LireDepuisFlux(TPtr<IErreur> &AResultat, TStream *AFlux,
                                     IProgressionTraitement *AProgression) {
    QByteArray octets(qsizetype(AFlux->GetSize()), Qt::Uninitialized);
    AFlux->SetPosition(0);
    AFlux->ReadBuffer(octets.data(), octets.size());
    // Another stream's offsets say nothing of the open file's.
    LireImage(AResultat, octets, nullptr, nullptr, AProgression);
}

void TFichierNetBase::LireImage(TPtr<IErreur> &AResultat, const QByteArray &AOctets,
                                TFichierReseau *ASource, IProgressionTraitement *ALibelle,
                                IProgressionTraitement *AProgression) {
    const QString contexte = Format(Texte(FichierNetBase_RS_ErreurLecture_S), FNomFichier);
    TBytesStream image(AOctets);
    const TClasseNetFormatter *classe =
        FListe ? FListe->ClasseQuiSaitLire(&image, FExtension) : nullptr;
    if (!classe)
        LeverFichier<EExceptionFormatFichierInconnu>(Texte(FichierNetBase_RS_FormatInconnu));
    if (FBase->EnLecture()) FBase->SetProduitFichier(classe->GetProduit());
    FFormateurLecture = classe->Creer(&image, this);
    FFormateurLecture->SetContexte(TPtr<IInterface>(FContexte.get()));
    if (!FBase->LectureSansTraduction())
        FBase->PreterTraducteur(TPtr<INetTranslateurNomNetDonnee>(FFormateurLecture.get()));
    FFichierLu = ASource;
    struct TFin {
        TFichierNetBase *F;
        ~TFin() {
            F->FBase->RetirerTraducteur();
            F->FFormateurLecture.reset();
            F->FFichierLu = nullptr;
        }
    } fin{this};
    try {
        TPtr<IErreur> e;
        LireEntete(e);
        Ajouter(AResultat, contexte, e);
        if (FEnteteSeule) return;
        if (AProgression && FBase->EnLecture())
            AProgression->SetMaximum(FBase->NombreNetTables() + 1);
        e = TPtr<IErreur>();
        LireNetDonnees(e, ALibelle, AProgression);
        Ajouter(AResultat, contexte, e);
        e = TPtr<IErreur>();
        LireCommandes(e);
        Ajouter(AResultat, contexte, e);
    } catch (const EStreamError &x) {
        // Bytes missing anywhere: the user learns which file is damaged.
        LeverFichier<EExceptionLectureStream>(contexte, x.Message());
    } catch (const ERangeError &x) {
        LeverFichier<EExceptionLectureStream>(contexte, x.Message());
    }
}

void TFichierNetBase::EcrireEntete(TPtr<IErreur> &AResultat) {
    AResultat = FFormateurEcriture->EcrireEntete();
}

void TFichierNetBase::EcrireNetDonnees(TPtr<IErreur> &AResultat,
                                       IProgressionTraitement *AProgression) {
    const QString contexte = Format(Texte(FichierNetBase_RS_ErreurEcritureDonnees_S), FNomFichier);
    // The list as it was when the writing began: a table that goes meanwhile does not disturb it.
    const QList<TCustomNetDonnee *> donnees = FNetDonnees;
    for (TCustomNetDonnee *d : donnees) {
        Ajouter(AResultat, contexte, FFormateurEcriture->EcrireNetDonnee(d));
        if (AProgression) AProgression->Avancer();
    }
}

void TFichierNetBase::Ecrire(TPtr<IErreur> &AResultat, IFormatter *ACible, bool ATransmettre,
                             IProgressionTraitement *AProgression) {
    if (!ACible && !EstOuvert()) VerifierOuvert(true);
    const QString contexte = Format(Texte(FichierNetBase_RS_ErreurEcriture_S), FNomFichier);
    const TClasseNetFormatter *classe = FListe ? FListe->GetClasseEcriture() : nullptr;
    if (!classe) {
        Ajouter(AResultat, QString(),
                NouvelleErreur(Texte(FichierNetBase_RS_AucuneClasseEcriture)));
        return;
    }
    // Every way of writing a base (its file, a crash copy, a stream, another base) writes
    // the program's layouts: an older one cannot write.
    if (FBase) {
        FBase->PasserAuxFormesCourantes();
        FBase->SignalerErreursEcriture({});
    }
    TMemoryStream image;
    TPtr<IErreur> erreurs;
    {
        FFormateurEcriture = classe->Creer(&image, this);
        struct TFin {
            TObjetPossede<TNetFormatter> &F;
            ~TFin() { F.reset(); }
        } fin{FFormateurEcriture};
        FFormateurEcriture->SetContexte(TPtr<IInterface>(FContexte.get()));
        TPtr<IErreur> e;
        EcrireEntete(e);
        Ajouter(erreurs, contexte, e);
        e = TPtr<IErreur>();
        EcrireNetDonnees(e, AProgression);
        Ajouter(erreurs, contexte, e);
    }
    // A part not written (a row left out, a table stopped part way) would be lost at the next
    // reading: such an image is delivered nowhere. Rows written with a reduced value are a
    // complete image: it is delivered and they are reported through the base.
    if (ErreurFatale(erreurs)) throw EExceptionEcritureFichier(erreurs, TexteErreur(erreurs));
    if (!ACible) {
        FFichier->RemplacerContenu(image);
        FFichier->SetFinCommandes(image.GetSize());
        ValiderEcriture();
    } else if (ATransmettre) {
        Interroger<IBinaryFormatter>(ACible)->WriteStream(&image);
    } else {
        image.SetPosition(0);
        if (ACible->GetStream()->CopierDepuis(image, image.GetSize()) != image.GetSize())
            throw ExceptionDeErreur<EExceptionEcritureFichier>(
                Texte(FichierNetBase_RS_TailleEcriteNonValide));
    }
    if (FBase) FBase->SignalerErreursEcriture(erreurs);
}

void TFichierNetBase::EcrireCommandes(TPtr<IErreur> &,
                                      const QList<TEnregistrementCommande> &ACommandes) {
    FModifie = true;
    if (!EstOuvert())
        throw ExceptionDeErreur<EExceptionEcritureFichier>(
            Format(Texte(FichierNetBase_RS_ErreurEcritureCommandes_S), FNomFichier));
    TMemoryStream commandes;
    for (const TEnregistrementCommande &c : ACommandes)
        if ((c.Drapeaux >> DrapeauCommandeAEcrire) & 1u)
            commandes.WriteBuffer(c.Octets.constData(), c.Octets.size());
    if (commandes.GetSize() == 0) return;
    TStream *flux = FFichier->Flux();
    const int64_t fin = flux->GetSize();
    const int64_t lue = FFichier->FinCommandes();
    const int64_t debut = lue > 0 && lue <= fin ? lue : fin;
    flux->SetPosition(debut);
    commandes.SetPosition(0);
    if (flux->CopierDepuis(commandes, commandes.GetSize()) != commandes.GetSize())
        throw ExceptionDeErreur<EExceptionEcritureFichier>(
            Texte(FichierNetBase_RS_TailleEcriteNonValide));
    const int64_t nouvelle = debut + commandes.GetSize();
    FFichier->SetFinCommandes(nouvelle);
    // The torn bytes of an interrupted append go.
    if (nouvelle < fin) flux->SetSize(nouvelle);
}

#include "school/taches/BaseTachesEssai.h"

#include "data/fichier/ContexteSerialisation.h"
#include "data/fichier/ListeNetFormatterClass.h"
#include "data/fichier/NetBaseTrans.h"
#include "data/fichier/NetDonneeParametresBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/application/ServiceOrlek.h"
#include "core/journaux/JournalOperations.h"

#include <QDir>

void TFichierTachesEssai::EcrireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) {
    if (Echouer) throw Exception(QStringLiteral("disque plein"));
    TNetFichierParametresDizudo::EcrireParametres(AResultat, AFormateur);
}

TBaseTachesEssai::TBaseTachesEssai(const QString &ANomFichier,
                                   const std::function<void(TDictionnaireExtensions &)> &AProcedure)
    : Base(Services.CreerBase(FRANCE, AProcedure)), Net(Creer<TNetBaseTrans>()) {
    Net->AffecterBaseXi(Base.get());
    Base->AttacherStockage(Interroger<IBaseTrans>(Net->CommeInterface()));
    Net->SetInformationApplication(Services.Information);
    Net->SetListeNetFormatterClass(Creer<TListeNetFormatterClassVuz>());
    Net->SetContexteSerialisation(
        Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), Net.get()));
    Net->SetVersionBase(TNetBase::VersionProgramme());
    Net->SetEnteteParametres(Creer<TNetDonneeParametresBase>());
    Fichier = Creer<TFichierTachesEssai>(Net.get());
    Net->SetFichierNetBase(Fichier.get());
    const TPtr<IErreur> e = Net->CreerBase(ANomFichier);
    EXPECT_EQ(TexteErreur(e), QString());
    Net->SetModifiee(false);
}

TBaseTachesEssai::~TBaseTachesEssai() {
    if (Net->EnDestruction()) return;
    Fichier->Fermer();
    Net->Free();
}

QString TBaseTachesEssai::Rouvrir() {
    const QString nom = Net->NomFichierBase();
    Net->Fermer();
    return TexteErreur(Net->LireBase(nom));
}

void THorlogesTaches::Avancer(double AMinutes) {
    THorlogeTest::Avancer(uint32_t(AMinutes * 60000));
}

void THorlogesTaches::Passe() {
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    TServicesApplication::Invoquer(dsiIdle);
}

QStringList FichiersDe(const QString &ADossier) {
    return QDir(ADossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

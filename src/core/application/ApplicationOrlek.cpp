#include "core/application/ApplicationOrlek.h"

#include "core/application/GestionGlobaleEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/DossierSpecial.h"
#include "core/systeme/InformationApplication.h"
#include "core/systeme/ListePersistanceParametresApplicatif.h"
#include "core/systeme/Path.h"
#include "core/texte/RestrictionsApiWindows.h"

#include <QFileInfo>
#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

TAV_RESSOURCE(ApplicationOrlek, RS_ApplicationNonInitialisee, "Orlek : Application non initialisée")

namespace {

std::atomic<int32_t> GCodeSortie{0};

QString NomType(const std::type_info &AType) {
    int etat = 0;
    char *nom = abi::__cxa_demangle(AType.name(), nullptr, nullptr, &etat);
    const QString r = QString::fromLatin1(etat == 0 && nom ? nom : AType.name());
    std::free(nom);
    return r;
}

template <class I> void Enregistrer(const TPtr<I> &AExtension) {
    TSingletonDictionnaireExtensions::AjouterExtension(I::IID, TPtr<IInterface>(AExtension.get()));
}

} // namespace

int32_t CodeSortie() { return GCodeSortie.load(); }

void DefinirCodeSortie(int32_t ACode) { GCodeSortie = ACode; }

void DecrireExceptionCourante(QString &AClasse, QString &AMessage) {
    try {
        throw;
    } catch (const Exception &e) {
        AClasse = e.ClassName();
        AMessage = e.Message();
    } catch (const std::exception &e) {
        AClasse = NomType(typeid(e));
        AMessage = QString::fromUtf8(e.what());
    }
}

TApplicationOrlek::TApplicationOrlek(const TPtr<IInformationApplication> &AInformationApplication,
                                     const TPtr<IContexteExecution> &AContexteExecution) {
    DefinirRestrictionsApiWindows();
    FNom = QFileInfo(TPath::CheminExecutable()).completeBaseName();
    if (!AInformationApplication) return;
    Enregistrer(AInformationApplication);
    if (AContexteExecution) Enregistrer(AContexteExecution);
    Enregistrer(TPtr<IDossierSpecial>(
        Creer<TDossierSpecial>(AInformationApplication, AContexteExecution).get()));
}

TApplicationOrlek::~TApplicationOrlek() = default;

void TApplicationOrlek::Execute() {
    QString classe, message;
    bool initialise = true;
    try {
        Initialize();
    } catch (const std::exception &) {
        initialise = false;
        DecrireExceptionCourante(classe, message);
        SignalerErreurInitialisation(classe, message);
    }
    if (initialise) {
        try {
            Run();
        } catch (const std::exception &) {
            DecrireExceptionCourante(classe, message);
            SignalerErreurExecution(classe, message);
        }
    }
    try {
        Finalize();
    } catch (const std::exception &) {
        DecrireExceptionCourante(classe, message);
        SignalerErreurFinalisation(classe, message);
    }
}

void TApplicationOrlek::AfficherAide(const QString &) {}

QString TApplicationOrlek::TitreAide(const QString &) { return {}; }

void TApplicationOrlek::Initialize() {
    ++FCompteurInitialisations;
    Enregistrer(TPtr<IGestionGlobaleEvenements>(Creer<TGestionGlobaleEvenements>().get()));
    Enregistrer(TPtr<IListePersistanceParametresApplicatif>(
        Creer<TListePersistanceParametresApplicatif>().get()));
}

void TApplicationOrlek::Finalize() {
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IListePersistanceParametresApplicatif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IContexteExecution::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    --FCompteurInitialisations;
    if (FCompteurInitialisations == 0) PublierFermetureApplication();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionGlobaleEvenements::IID);
}

TApplicationOrlek *TInstanceApplicationOrlek::FApplication = nullptr;

void TInstanceApplicationOrlek::DefinirApplication(
    std::unique_ptr<TApplicationOrlek> AApplication) {
    if (FApplication || !AApplication) return;
    FApplication = AApplication.release();
    EnregistrerClasse<TInstanceApplicationOrlek>();
}

TApplicationOrlek *TInstanceApplicationOrlek::GetApplication() {
    if (!FApplication)
        throw Exception(
            ChargerChaineRessourceTraduite(ApplicationOrlek_RS_ApplicationNonInitialisee));
    return FApplication;
}

void TInstanceApplicationOrlek::Finaliser() { delete std::exchange(FApplication, nullptr); }

void TApplicationOrlekSansFenetre::SignalerErreurInitialisation(const QString &, const QString &) {
    DefinirCodeSortie(-500);
}

void TApplicationOrlekSansFenetre::SignalerErreurExecution(const QString &, const QString &) {
    DefinirCodeSortie(-501);
}

void TApplicationOrlekSansFenetre::SignalerErreurFinalisation(const QString &, const QString &) {
    DefinirCodeSortie(-502);
}

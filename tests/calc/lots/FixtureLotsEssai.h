#pragma once

// The batch treatments' tests: a temporary folder, the list of open bases of LotsEssai.h in
// the process registry for the time of a test, two loggers that keep their lines and a
// progress object.

#include "calc/lots/LotsEssai.h"

#include <gtest/gtest.h>

struct TLotsEssai : ::testing::Test {
    QTemporaryDir Dossier;
    TMajGlobalesTablesXi Maj;
    TPtr<TInstanciateurLotsEssai> Instanciateur = Creer<TInstanciateurLotsEssai>();
    TPtr<TListeNetBases> Liste;
    QStringList LignesMessages, LignesErreurs;
    TLoggerPossede Messages{new TStringListLogger(LignesMessages)};
    TLoggerPossede Erreurs{new TStringListLogger(LignesErreurs)};
    TPtr<TProgressionBatchEssai> Progression = Creer<TProgressionBatchEssai>();

    void SetUp() override {
        Liste = Creer<TListeNetBases>(TPtr<IInstanciateurBase>(Instanciateur.get()), &Maj);
        TSingletonDictionnaireExtensions::AjouterExtension(
            IListeNetBases::IID, TPtr<IInterface>(Liste->CommeInterface()));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Liste->Free();
    }
    // A folder of the temporary folder, ended by a delimiter, made when AFaire.
    QString Rep(const QString &ANom, bool AFaire = true) const {
        if (AFaire) QDir().mkpath(Dossier.filePath(ANom));
        return Dossier.filePath(ANom) + u'/';
    }
    std::unique_ptr<TBatchTraitement> Batch() {
        return std::make_unique<TBatchTraitement>(Progression.get(), Messages.get(), Erreurs.get());
    }
    // The last base made for reading.
    TBaseEcoleEssai &DerniereBase() const { return *Instanciateur->Bases.back()->Base; }
};

/*
 * Picks, from an ordered list of formatter classes, the one able to read a stream, and uses it to
 * find the version and product of a file. ClasseQuiSaitLire questions the reading classes in turn
 * with the stream's first word and the extension; LireVersionFichier then lets a formatter made by
 * the chosen class parse the header. The list is fixed at construction, so its order decides
 * between classes that accept the same file.
 */
#include "data/fichier/ListeNetFormatterClass.h"

#include "data/fichier/FormattersNetBase.h"

#include "core/serialisation/FluxFichier.h"

#include <QFileInfo>

TListeNetFormatterClass::TListeNetFormatterClass(const TClasseNetFormatter *AEcriture,
                                                 const QList<const TClasseNetFormatter *> &ALecture)
    : TObjetInterfacable(true), FEcriture(AEcriture), FLecture(ALecture) {}

const TClasseNetFormatter *TListeNetFormatterClass::ClasseQuiSaitLire(TStream *AFlux,
                                                                      const QString &AExtension) {
    uint32_t mot = 0;
    if (!TNetFormatter::LireMots(AFlux, 0, 1, 2, &mot)) mot = 0;
    for (const TClasseNetFormatter *c : FLecture)
        if (c->SaitLire(uint16_t(mot), AExtension, AFlux)) return c;
    return nullptr;
}

int32_t TListeNetFormatterClass::LireVersionFichier(const QString &ANomFichier,
                                                    TypeVersion &AVersion,
                                                    TypeProduitOrlek &AProduit) {
    // A path that is not an existing file gives -3, while a file that exists but cannot be
    // identified or read gives -1.
    if (!QFileInfo(ANomFichier).isFile()) return -3;
    try {
        TFileStream flux(ANomFichier, TModeFichier::Lecture);
        const TClasseNetFormatter *classe =
            ClasseQuiSaitLire(&flux, QFileInfo(ANomFichier).suffix());
        if (!classe) return -1;
        const TObjetPossede<TNetFormatter> f = classe->Creer(&flux, nullptr);
        // The results go to locals first, so AVersion and AProduit keep the caller's values
        // whenever the return is not 1.
        TypeVersion version;
        TypeProduitOrlek produit = PKV_NONASSIGNE;
        if (f->LireVersionFichier(version, produit) != 1 || version.VersionMajeure() == 0)
            return -1;
        AVersion = version;
        AProduit = produit;
        return 1;
    } catch (...) {
        RelancerSiGrave();
        return -1;
    }
}

TListeNetFormatterClassVuz::TListeNetFormatterClassVuz()
    : TListeNetFormatterClass(
          TNetFormatterVuz22::Classe(),
          {TNetFormatterVuz22::Classe(), TWinFormatterTAV10::Classe(),
           TWinFormatterTAVAvant10::Classe(), TWinFormatterTAV14::Classe(),
           TWinFormatterTAV15::Classe(), TWinFormatterTAV16::Classe(),
           TDvnFormatterFichierDvn::Classe(), TDvnFormatterFichierDvnAgrege::Classe(),
           TDvnFormatterFichierDvnAncien::Classe(), TDvnFormatterDorvaneAncienMonoFichier::Classe(),
           TDvnFormatterDVNMonoFichier::Classe()}) {}

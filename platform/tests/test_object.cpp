// Runtime classes, dynamic creation and the exception macros.
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "plat/object.h"

namespace {

// Sits in the middle of the chain CObject, CAnimal, CDog, so the tests have one class that is both
// a base and a derived class.
class CAnimal : public CObject {
    DECLARE_DYNCREATE(CAnimal)
};
class CDog : public CAnimal {
    DECLARE_DYNCREATE(CDog)
};
// Has a runtime record and a name but no dynamic creation, so both forms of CreateObject must
// return null for it.
class CStone : public CObject {
    DECLARE_DYNAMIC(CStone)
};
// A class whose constructor runs out of memory.
class CGreedy : public CObject {
    DECLARE_DYNCREATE(CGreedy)
public:
    // Throws while CreateObject is still building the object; the caller must get a null pointer
    // and not the exception.
    CGreedy() { AfxThrowMemoryException(); }
};

// Counts live instances so that tests see every exception freed exactly once.
class CCountedException : public CException {
public:
    CCountedException() { ++live; }
    ~CCountedException() override { --live; }
    static int live;
};
int CCountedException::live = 0;

}  // namespace

// The second argument is the base link that IsKindOf follows and must match the C++ base. These
// lines stand outside the unnamed namespace but can still name its classes, because they are in
// the same source file.
IMPLEMENT_DYNCREATE(CAnimal, CObject)
IMPLEMENT_DYNCREATE(CDog, CAnimal)
IMPLEMENT_DYNAMIC(CStone, CObject)
IMPLEMENT_DYNCREATE(CGreedy, CObject)

TEST(RuntimeClass, KindFollowsTheBaseChain) {
    CDog dog;
    CStone stone;
    EXPECT_TRUE(dog.IsKindOf(RUNTIME_CLASS(CDog)));
    EXPECT_TRUE(dog.IsKindOf(RUNTIME_CLASS(CAnimal)));
    EXPECT_TRUE(dog.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(dog.IsKindOf(RUNTIME_CLASS(CStone)));
    EXPECT_FALSE(dog.IsKindOf(nullptr));
    CAnimal animal;
    EXPECT_FALSE(animal.IsKindOf(RUNTIME_CLASS(CDog)));
    EXPECT_TRUE(stone.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_STREQ(dog.GetRuntimeClass()->m_lpszClassName, "CDog");
    EXPECT_EQ(RUNTIME_CLASS(CDog)->m_pBaseClass, RUNTIME_CLASS(CAnimal));

    // The cast goes by the object's runtime class, not by the static type of the pointer: the same
    // CObject* type yields the dog once and null for the stone.
    CObject* as_object = &dog;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CAnimal, as_object), &dog);
    CObject* other = &stone;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CAnimal, other), nullptr);
}

TEST(RuntimeClass, CreatesByRecordAndByName) {
    CObject* made = RUNTIME_CLASS(CDog)->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CDog));
    delete made;

    EXPECT_EQ(CRuntimeClass::FromName("CDog"), RUNTIME_CLASS(CDog));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);

    CObject* byName = CRuntimeClass::CreateObject("CAnimal");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->GetRuntimeClass(), RUNTIME_CLASS(CAnimal));
    delete byName;

    // Dynamic-only classes and constructors that run out of memory give none.
    EXPECT_EQ(RUNTIME_CLASS(CStone)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CStone"), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CGreedy)->CreateObject(), nullptr);
}

TEST(RuntimeClass, RegistrationEndsWithItsRegistrar) {
    // The registrar is given the address of this record and FromName hands that same address back,
    // so the record has to outlive the registrar.
    static const CRuntimeClass transient = {"CTransientRecord", 8, 0xFFFF, nullptr, RUNTIME_CLASS(CObject)};
    {
        plat::RuntimeClassRegistrar registrar(&transient);
        EXPECT_EQ(CRuntimeClass::FromName("CTransientRecord"), &transient);
    }
    EXPECT_EQ(CRuntimeClass::FromName("CTransientRecord"), nullptr);
}

TEST(Exceptions, ThrownAsPointersWithTheirClass) {
    try {
        AfxThrowMemoryException();
    } catch (CException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
        // Four bytes leave room for three characters and the NUL, so the message itself has to be
        // at least three characters long.
        char text[4];
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
        EXPECT_EQ(std::strlen(text), 3u);  // cut to the buffer, terminated
        // The exception was thrown as a pointer, so a plain C++ catch does not free it; the
        // handler has to call Delete.
        e->Delete();
    }
    try {
        AfxThrowInvalidArgException();
    } catch (CInvalidArgException* e) {
        e->Delete();
        SUCCEED();
    }
    try {
        AfxThrowResourceException();
    } catch (CResourceException* e) {
        e->Delete();
        SUCCEED();
    }
}

TEST(ExceptionMacros, RuntimeAllocationFailureArrivesAsMemoryException) {
    bool caught = false;
    // What is thrown here is a C++ object, not a CException pointer. The macros have to turn it
    // into a CMemoryException before the handlers are matched.
    TRY { throw std::bad_alloc(); }
    CATCH(CMemoryException, e) { caught = e->IsKindOf(RUNTIME_CLASS(CMemoryException)); }
    END_CATCH
    EXPECT_TRUE(caught);
}

TEST(ExceptionMacros, CatchFreesTheExceptionExactlyOnce) {
    int handled = 0;
    // Left normally: the block frees it.
    TRY { throw new CCountedException; }
    CATCH(CCountedException, e) { ++handled; }
    END_CATCH
    EXPECT_EQ(CCountedException::live, 0);

    // The handler frees it itself: no second free.
    TRY { throw new CCountedException; }
    CATCH(CCountedException, e) {
        ++handled;
        e->Delete();
    }
    END_CATCH
    EXPECT_EQ(CCountedException::live, 0);

    // AND_CATCH picks the first matching class.
    TRY { throw new CCountedException; }
    CATCH(CMemoryException, e) { ADD_FAILURE() << "wrong handler"; }
    AND_CATCH_ALL(e) { ++handled; }
    END_CATCH_ALL
    EXPECT_EQ(CCountedException::live, 0);
    EXPECT_EQ(handled, 3);
}

TEST(ExceptionMacros, PassingOnKeepsTheExceptionAlive) {
    int outer = 0;
    // The inner handler passes the exception on, so the inner block must leave it alone and the
    // outer block frees it. The count is therefore 1 inside the outer handler and 0 after its
    // END_CATCH.
    TRY{TRY{throw new CCountedException;
}
CATCH(CCountedException, e) { THROW_LAST(); }
END_CATCH
}
CATCH(CCountedException, e) {
    EXPECT_EQ(CCountedException::live, 1);
    ++outer;
}
END_CATCH
EXPECT_EQ(outer, 1);
EXPECT_EQ(CCountedException::live, 0);

// Rethrowing the pointer itself must not free it while it is in flight.
try {
    TRY { throw new CCountedException; }
    CATCH(CCountedException, e) { throw e; }
    // A plain catch surrounds the macro block here, so nothing frees the exception on the way out
    // and the test does it by hand.
    END_CATCH
} catch (CCountedException* e) {
    EXPECT_EQ(CCountedException::live, 1);
    e->Delete();
}
EXPECT_EQ(CCountedException::live, 0);
}
